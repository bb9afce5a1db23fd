#pragma once

#include <QObject>

class Composition;
class EditHistory;
struct GuiSettingsEdits;

/// Keeps the GUI boxes and the composition's GUI values alike: what is typed goes into
/// the document at once, so a save never reads a box, and an undo shows in the boxes.
class GuiBoxes : public QObject
{
    Q_OBJECT

public:
    GuiBoxes(Composition &composition, const GuiSettingsEdits &edits, EditHistory &history,
             QObject *parent = nullptr);

protected:
    /// Leaving the x or y box records what was typed there as one edit; the other boxes
    /// are recorded by the edits they trigger.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void storeTyped();
    void showStored();

    Composition &m_composition;
    const GuiSettingsEdits &m_edits;
    EditHistory &m_history;
    bool m_showing = false;
};
