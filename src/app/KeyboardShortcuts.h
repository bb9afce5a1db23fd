#pragma once

#include "document/Selection.h"

#include <QObject>

class Document;
class ElementCommands;
class GroupSelection;
class MainWindow;
class QKeyEvent;
class ResizeHandles;
class SaveFlow;

/// What the shortcuts act on.
struct KeyboardShortcutParts
{
    Document &document;
    /// Holds the two focus holders, the place boxes and the panels whose press takes the focus.
    MainWindow &window;
    GroupSelection &group;
    ElementCommands &commands;
    ResizeHandles &handles;
    SaveFlow &saveFlow;
};

/// The shortcuts of the main window, received by the two focus holders: arrows nudge
/// the selected component (or, on the text holder, the selected text) by one unit, Delete
/// removes it, Ctrl+D copies the selected component, Ctrl+T adds a text and Ctrl+S saves.
/// Clicks on the panels hand the focus to the component holder. With several elements
/// selected, arrows, Delete and Ctrl+D act on all of them from either holder; Ctrl+A
/// selects every component and text.
class KeyboardShortcuts : public QObject
{
    Q_OBJECT

public:
    explicit KeyboardShortcuts(KeyboardShortcutParts parts, QObject *parent = nullptr);

signals:
    /// A nudge moved this element; its boxes show both axes of where it is now.
    void placeStepped(ElementRef element, Qt::Orientations axes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// True when the key moved the element.
    bool nudge(bool forText, const QKeyEvent *key);
    /// Moves every selected element by `step` as one edit, which repeats merge into.
    void nudgeGroup(QPoint step);

    KeyboardShortcutParts m_parts;
    Document &m_document;
};
