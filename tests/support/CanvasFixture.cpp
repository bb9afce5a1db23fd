/*
 * Builds on EditorFixture with one background and one component, plus helpers that edit a
 * component's bag, make buttons, add texts and clear the selection.
 */
#include "CanvasFixture.h"

#include "panels/LayerRow.h"
#include "panels/LayersPanel.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>

CanvasFixture::CanvasFixture(const std::function<void(EditorOptions &)> &adjust) : EditorFixture(adjust)
{
    // The background is dropped first; the part dropped next becomes component 1, which the
    // helpers take by default.
    drop({texture(QStringLiteral("gui/bg.png"), {100, 100})});
    drop({texture(QStringLiteral("parts/part.png"), {20, 10}, Qt::green)});
}

void CanvasFixture::setBag(const char16_t *key, const QString &value, int index)
{
    composition().setComponentBag(index, bagSet(composition().component(index).bag, key, value));
}

void CanvasFixture::makeButton(int index)
{
    setBag(u"type", QStringLiteral("bt"), index);
    // The press on the row's event label is what applies the new "bt" type.
    QTest::mousePress(editor().layers().componentRow(index)->eventLabel(), Qt::LeftButton);
}


void CanvasFixture::clickEmptyCanvas()
{
    press(widgets().canvas, {100, 100});
    release({100, 100});
}

// Uses the text count after the add as the new id, which holds only while ids run 1, 2, 3 in order
// of adding.
int CanvasFixture::addText(const QString &caption)
{
    prompts().editAnswers << caption;
    QTest::mouseClick(widgets().addText, Qt::LeftButton);
    return composition().textCount();
}
