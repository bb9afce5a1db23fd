#pragma once

#include "document/AttributeBag.h"
#include "document/GuiValues.h"

#include <QSize>
#include <QString>
#include <QStringList>

/// The GUI background as its settings boxes show it, taken verbatim.
using GuiSettingsTexts = GuiValues;

/// The plug-in's YAML files, built line by line. Every line ends with CR LF; the only
/// escapes are YAML's own doubling of a single quote inside a quoted value and, for a
/// value that holds a line break, YAML's double-quoted escapes.
namespace ConfigText {

/// '…' around the value, each single quote in it doubled; a value that holds a line break
/// in double quotes instead, its breaks written "\n", so that it reads back as its lines.
QString quoted(QStringView value);

/// A bag's multi-line value ("\n\" between lines) as its lines; see `lines`.
QStringList storedLines(const QString &value);
/// A text cut at each CR LF; the empty piece after a final line break is no line.
QStringList lines(const QString &text);

/// The file of a button ("bt"); `id` is the freshly drawn button id, `pixels` the
/// size of its picture on the Canvas.
QString buttonFile(const AttributeBag &bag, const QString &id, QSize pixels);
QString imageFile(const AttributeBag &bag, QSize pixels);
/// The file of a text component showing `caption` (lines separated by CR LF).
QString textFile(const AttributeBag &bag, const QString &caption);
QString hoverTextFile(const QString &hoverText);

/// The empty line and the hover reference that end a component's file; no CR LF after
/// it. Backslashes in the reference become "/".
QString hoverReference(const QString &reference);

/// Lines 1 to 12 of the GUI file.
QString guiHead(const GuiSettingsTexts &gui);
/// An empty line, the heading and one "- reference" line each.
QString guiSection(const QString &heading, const QStringList &references);

} // namespace ConfigText
