#pragma once

#include "document/EditHistory.h"

#include <QObject>

class Composition;
class QLineEdit;
struct GuiSettingsEdits;

/// Keeps the GUI boxes and the composition's GUI values alike: what is typed goes into
/// the document at once, so a save never reads a box, and an undo shows in the boxes.
/// Typing in a box is recorded as it goes, the keystrokes in one box as one step, so no
/// later edit takes it along.
class GuiBoxes : public QObject
{
    Q_OBJECT

public:
    GuiBoxes(Composition &composition, const GuiSettingsEdits &edits, EditHistory &history,
             QObject *parent = nullptr);

    /// The step that typing in a GUI box makes, and that applying the box joins.
    static QString editLabel(const GuiSettingsEdits &edits, const QLineEdit *box);
    static EditHistory::MergeKind mergeKind(const GuiSettingsEdits &edits, const QLineEdit *box);

private:
    void storeTyped(const QLineEdit *box);
    void store();
    void showStored();

    Composition &m_composition;
    const GuiSettingsEdits &m_edits;
    EditHistory &m_history;
    bool m_showing = false;
};
