#pragma once

#include "app/MainWindowWidgets.h"

#include <QObject>

class Editor;

/// Turns the selected component into a button or back into an image, from the two
/// radio buttons or the layer menu. Only the bag's type changes: a button's name, second
/// texture and click action stay in its bag, so converting back restores them.
class KindConversion : public QObject
{
    Q_OBJECT

public:
    explicit KindConversion(Editor &editor);

    void convertToImage();
    void convertToButton();

private:
    void setChecked(bool image);
    /// Moves the component's row to the end of the tab of its new kind, highlighted.
    void moveRowToTab(int index, LayerTab tab);

    Editor &m_editor;
};
