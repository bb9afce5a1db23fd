#pragma once

#include "DocumentState.h"
#include "SelectionModel.h"
#include "UnrecordedChangeCheck.h"

#include <QObject>
#include <QUndoStack>
#include <functional>

/// The undo history of the document. An edit runs between `begin` and `end` (or inside
/// a RecordedEdit); what it changed becomes one command on the stack, whose undo and redo
/// bring the touched records, the GUI values and the selection back through the
/// composition's mutators. Edits that begin while one is recorded belong to it.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    /// Kinds of edit whose consecutive commands become one: nudges of the same records,
    /// and typing in one GUI box with the applying of that box.
    enum MergeKind { NoMerge = -1, Nudge = 1, GuiPath, GuiX, GuiY, GuiWidth, GuiHeight };

    /// `relayout` lays the Canvas out again after an undo changed the background's size.
    EditHistory(Composition &composition, SelectionModel &selection, std::function<void()> relayout,
                QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }

    /// Called around each undo and redo: `before` lets the views drop what the pointer
    /// was doing; `present` shows the selection as it was restored.
    void setPresenter(std::function<void()> before, std::function<void()> present);

    /// Runs `change`, which is no edit (an open, a new document, a layout); the document
    /// it leaves is where the next edit starts. Within an edit, `change` belongs to it.
    void changeUnrecorded(const std::function<void()> &change);

    /// See UnrecordedChangeCheck; the tests enable it, watch around each event and are
    /// told of every change of the document that was not recorded.
    UnrecordedChangeCheck &unrecordedChangeCheck() { return m_check; }

    void begin(const QString &label, MergeKind merge = NoMerge);
    void end();
    bool recording() const { return m_depth > 0; }
    bool restoring() const { return m_restoring; }

    /// Brings the document to one side of a change.
    void restore(const DocumentSide &side);

signals:
    /// An edit began or ended being recorded; undo and redo wait meanwhile.
    void recordingChanged(bool recording);
    /// An edit was recorded, or an undo, a redo or a restore brought the document to one
    /// side of a change. Unrecorded changes (an open, a new document, a layout) are not told.
    void changed();

private:
    SelectionState currentSelection() const;
    /// Takes the document as the edit found it.
    void captureBefore();

    Composition &m_composition;
    SelectionModel &m_selection;
    std::function<void()> m_relayout;
    std::function<void()> m_beforeRestore;
    std::function<void()> m_present;
    QUndoStack m_stack;
    int m_depth = 0;
    bool m_restoring = false;
    QString m_label;
    MergeKind m_merge = NoMerge;
    SelectionState m_beginSelection;
    bool m_captured = false;
    DocumentState m_before;
    UnrecordedChangeCheck m_check;
};

/// Records what happens in its scope as one command.
class RecordedEdit
{
public:
    RecordedEdit(EditHistory &history, const QString &label,
                 EditHistory::MergeKind merge = EditHistory::NoMerge)
        : m_history(history)
    {
        m_history.begin(label, merge);
    }
    ~RecordedEdit() { m_history.end(); }
    RecordedEdit(const RecordedEdit &) = delete;
    RecordedEdit &operator=(const RecordedEdit &) = delete;

private:
    EditHistory &m_history;
};

/// Turns an element's lock or hide on or off, as one edit. Not saved, so never unsaved work.
void toggleElementFlag(Composition &composition, EditHistory &history, ElementRef element, ElementFlag flag);
