/*
 * Keeps the five GUI setting boxes and the composition's GUI values in step both ways. Any text
 * change stores all five boxes at once. guiValuesChanged writes the stored values back into the
 * boxes, and m_showing keeps those writes from being stored again. The constructor stores once, so
 * the composition starts with what the boxes show.
 */
#include "GuiBoxes.h"

#include "model/EditHistory.h"
#include "app/MainWindowWidgets.h"
#include "model/Composition.h"

#include <QEvent>
#include <QLineEdit>

GuiBoxes::GuiBoxes(Composition &composition, const GuiSettingsEdits &edits, EditHistory &history,
                   QObject *parent)
    : QObject(parent), m_composition(composition), m_edits(edits), m_history(history)
{
    // Only x and y get the filter; the other boxes are recorded through the edits their changes
    // trigger.
    edits.x->installEventFilter(this);
    edits.y->installEventFilter(this);
    for (QLineEdit *box : {edits.path, edits.x, edits.y, edits.width, edits.height})
        connect(box, &QLineEdit::textChanged, this, &GuiBoxes::storeTyped);
    connect(&composition, &Composition::guiValuesChanged, this, &GuiBoxes::showStored);
    storeTyped();
}

bool GuiBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        RecordedEdit(m_history, QStringLiteral("修改GUI坐标"));
    return QObject::eventFilter(watched, event);
}

void GuiBoxes::storeTyped()
{
    // Set while showStored writes the boxes, so their textChanged signals store nothing.
    if (m_showing)
        return;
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
        // Boxes that already show the stored value are left untouched.
        if (box->text() != text)
            box->setText(text);
    }
    m_showing = false;
}
