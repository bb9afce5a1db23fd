#pragma once

#include "PanelWidgets.h"
#include "document/RunServices.h"

#include <QObject>

class Document;
class LayersPanel;
struct ContextMenus;

/// Turns the selected component into a button or back into an image, from the two
/// radio buttons or the layer menu. Only the bag's type changes: a button's name, second
/// texture and click action stay in its bag, so converting back restores them.
class KindConversion : public QObject
{
    Q_OBJECT

public:
    /// Wires the kind radio buttons of `widgets` and the two items of the layer menu.
    KindConversion(Document &document, LayersPanel &layers, const PanelWidgets &widgets,
                   const ContextMenus &menus, LogFunction log, QObject *parent = nullptr);

    void convertToImage();
    void convertToButton();

private:
    void setChecked(bool image);
    /// Moves the component's row to the end of the tab of its new kind, highlighted.
    void moveRowToTab(int index, LayerTab tab);

    Document &m_document;
    LayersPanel &m_layers;
    const PanelWidgets &m_widgets;
    LogFunction m_log;
};
