#pragma once

#include "EditorFixture.h"

/// A 100 × 100 background at (292, 306) on the Canvas and one 20 × 10 component at
/// (332, 350), selected: its x is 20 and its y 22.
struct CanvasFixture : EditorFixture
{
    /// `adjust` as for EditorFixture.
    explicit CanvasFixture(const std::function<void(EditorOptions &)> &adjust = {});

    QRect rect(int index = 1) { return composition().component(index).rect; }
    QString bag(const char16_t *key, int index = 1) { return bagGet(composition().component(index).bag, key); }
    void setBag(const char16_t *key, const QString &value, int index = 1);
    /// Turns the component into a button as its bag says, and selects it from its row.
    void makeButton(int index = 1);
    /// A click on the empty Canvas: nothing selected, no handles over the component.
    void clickEmptyCanvas();
    /// Clicks "添加文本" and types `caption` (CR LF line breaks); returns the new text's id.
    int addText(const QString &caption);
    QRect textRect(int id) { return composition().text(id).rect; }
    QString textBag(const char16_t *key, int id) { return bagGet(composition().text(id).bag, key); }
};
