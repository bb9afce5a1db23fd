#pragma once

#include "document/AttributeBag.h"
#include "document/Composition.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QMimeData;

/// Elements on their way through the clipboard: everything a paste needs to make them
/// again, in this window or another one with another textures folder.
struct CopiedElements
{
    struct Component
    {
        /// Without the files a save wrote for the source: a paste is a new component.
        AttributeBag bag;
        /// From the background's top-left corner, in Canvas pixels at 100 %.
        QPoint place;
        QSize size;
        QImage picture;
        QString rowTitle;
    };
    struct Text
    {
        AttributeBag bag;
        QString caption;
        QPoint place;
        QSize size;
    };

    /// The copying window's textures folder, which the bags' references are relative to.
    QString texturesRoot;
    /// Bottom first.
    std::vector<Component> components;
    /// In their ids' order.
    std::vector<Text> texts;

    bool isEmpty() const { return components.empty() && texts.empty(); }
};

/// The clipboard format of our own; other programs get a PNG beside it.
QString copiedElementsMimeType();

/// The given elements that exist, components in their stacking order, then texts.
CopiedElements copiedElementsOf(const Composition &composition, const std::vector<ElementRef> &elements,
                                const QString &texturesRoot);

QByteArray encodeCopiedElements(const CopiedElements &elements);
/// Nothing for bytes that are not a whole, sound encoding: the clipboard is anyone's to
/// write, so counts, sizes and pictures are bounded before anything is made of them.
std::optional<CopiedElements> decodeCopiedElements(const QByteArray &bytes);

/// The elements in our own format and, for other programs, `picture` as a PNG.
QMimeData *mimeDataOf(const CopiedElements &elements, const QImage &picture);
/// The elements a clipboard holds in our own format, if any.
std::optional<CopiedElements> copiedElementsIn(const QMimeData *data);

/// Where the pasted elements go, from the background's corner: where they were, or
/// moved on by 4 units (8 pixels) on both axes until no pasted element would lie exactly
/// over an element of the same kind that is already there.
QPoint pasteOffset(const CopiedElements &elements, const Composition &composition);
