/*
 * Keeps five line edits and the composition's GUI values alike in both directions. Typing goes
 * through storeTyped, which opens a RecordedEdit whose label and merge kind depend on the box, and
 * then through store, which writes all five boxes at once. A guiValuesChanged signal from the
 * composition goes through showStored, which rewrites the boxes while m_showing stops their
 * textChanged signals from storing back. The constructor stores once, so the composition starts
 * from whatever the boxes hold.
 */
#include "GuiBoxes.h"

#include "PanelWidgets.h"
#include "document/Composition.h"

#include <QLineEdit>

namespace {
const QString placeLabel = QStringLiteral("修改GUI坐标");
const QString sizeLabel = QStringLiteral("修改GUI尺寸");
const QString pictureLabel = QStringLiteral("更换背景图片");
} // namespace

GuiBoxes::GuiBoxes(Composition &composition, const GuiSettingsEdits &edits, EditHistory &history,
                   QObject *parent)
    : QObject(parent), m_composition(composition), m_edits(edits), m_history(history)
{
    for (QLineEdit *box : {edits.path, edits.x, edits.y, edits.width, edits.height})
        connect(box, &QLineEdit::textChanged, this, [this, box] { storeTyped(box); });
    connect(&composition, &Composition::guiValuesChanged, this, &GuiBoxes::showStored);
    store();
}

QString GuiBoxes::editLabel(const GuiSettingsEdits &edits, const QLineEdit *box)
{
    // Width and height share the size label, the path gets the picture label, and x and y share
    // the place label.
    if (box == edits.width || box == edits.height)
        return sizeLabel;
    return box == edits.path ? pictureLabel : placeLabel;
}

EditHistory::MergeKind GuiBoxes::mergeKind(const GuiSettingsEdits &edits, const QLineEdit *box)
{
    // Each box has its own merge kind, so the keystrokes in one box join a single step and a
    // switch to another box starts a new one.
    if (box == edits.path)
        return EditHistory::GuiPath;
    if (box == edits.x)
        return EditHistory::GuiX;
    if (box == edits.y)
        return EditHistory::GuiY;
    return box == edits.width ? EditHistory::GuiWidth : EditHistory::GuiHeight;
}

void GuiBoxes::storeTyped(const QLineEdit *box)
{
    // During showStored every setText fires textChanged; without this return, each one would
    // record an edit and store a half-updated set of values.
    if (m_showing)
        return;
    // Within another edit (a drop fills the boxes) the value belongs to that edit.
    RecordedEdit edit(m_history, editLabel(m_edits, box), mergeKind(m_edits, box));
    // All five boxes are written, not just the one that was typed in.
    store();
}

void GuiBoxes::store()
{
    m_composition.setGuiValues({m_edits.path->text(), m_edits.x->text(), m_edits.y->text(), m_edits.width->text(),
                                m_edits.height->text()});
}

void GuiBoxes::showStored()
{
    const GuiValues values = m_composition.guiValues();
    // Boxes shown one by one would store a mix of old and new values in between.
    m_showing = true;
    const std::pair<QLineEdit *, QString> shown[] = {{m_edits.path, values.path},
                                                      {m_edits.x, values.x},
                                                      {m_edits.y, values.y},
                                                      {m_edits.width, values.width},
                                                      {m_edits.height, values.height}};
    for (const auto &[box, text] : shown) {
        // Leaving unchanged boxes alone means no textChanged signal for them and no moved cursor
        // in the box being typed in.
        if (box->text() != text)
            box->setText(text);
    }
    m_showing = false;
}
