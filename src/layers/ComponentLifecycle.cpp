#include "ComponentLifecycle.h"

#include "LayersPanel.h"
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "import/PropertyPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

int instantiateComponent(Editor &editor, const NewComponent &component)
{
    Composition &composition = editor.composition();
    const MainWindowWidgets &w = editor.window().widgets();
    const ComponentEdits &edits = w.component;

    const int index = composition.addComponent({component.bag, component.rect, component.picture});

    // The bag takes its place from the boxes, as shown in configuration units.
    editor.propertyPanel().showPlaceOnCanvas(index);
    AttributeBag bag = bagSet(component.bag, u"x", edits.x->text());
    bag = bagSet(bag, u"y", edits.y->text());
    composition.setComponentBag(index, bag);

    w.clickAction->setEnabled(false);
    w.buttonKind->setEnabled(true);
    w.imageKind->setEnabled(true);

    // The row's title is the texture's file name: the path after its last backslash.
    const QString path = edits.path->text();
    const QString title = path.mid(path.lastIndexOf(u'\\') + 1);
    LayersPanel &layers = editor.layers();
    layers.addComponentRow(index, component.tab, title, component.picture);
    layers.showTab(component.tab);
    layers.refreshLayerPanel();

    editor.propertyPanel().selectComponent(index);
    w.hoverText->setEnabled(true);
    return index;
}
