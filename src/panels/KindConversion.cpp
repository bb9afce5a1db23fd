/*
 * Switches the selected component's bag type between img and bt, from the two radio buttons or the
 * two context menu actions. The menu paths set the radio buttons first, so the panel matches the
 * change. Each conversion enables or disables the widgets that only buttons use, then stops unless
 * a component is selected with the opposite type. Otherwise it records an edit, rewrites the type,
 * moves the component's row to the end of the target tab, shows that tab and logs the change.
 */
#include "KindConversion.h"

#include "LayersPanel.h"
#include "document/Document.h"
#include "canvas/ContextMenus.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString toImageMessage = QStringLiteral("设置为图片");
const QString toButtonMessage = QStringLiteral("设置为按钮");
const QString imageType = QStringLiteral("img");
const QString buttonType = QStringLiteral("bt");
} // namespace

KindConversion::KindConversion(Document &document, LayersPanel &layers, const PanelWidgets &widgets,
                               const ContextMenus &menus, LogFunction log, QObject *parent)
    : QObject(parent), m_document(document), m_layers(layers), m_widgets(widgets), m_log(std::move(log))
{
    const PanelWidgets &w = widgets;
    // Connected to clicked rather than toggled: setChecked from code does not emit clicked, so the
    // menu lambdas below run the conversion themselves.
    connect(w.imageKind, &QRadioButton::clicked, this, &KindConversion::convertToImage);
    connect(w.buttonKind, &QRadioButton::clicked, this, &KindConversion::convertToButton);
    menus.toImage->setEnabled(true);
    menus.toButton->setEnabled(true);
    connect(menus.toImage, &QAction::triggered, this, [this] {
        setChecked(true);
        convertToImage();
    });
    connect(menus.toButton, &QAction::triggered, this, [this] {
        setChecked(false);
        convertToButton();
    });
}

void KindConversion::setChecked(bool image)
{
    const PanelWidgets &w = m_widgets;
    w.imageKind->setChecked(image);
    w.buttonKind->setChecked(!image);
}

void KindConversion::moveRowToTab(int index, LayerTab tab)
{
    Composition &composition = m_document.composition();
    // The new place is one more than the tab's row count, for example 6 in a tab that lists five
    // rows.
    composition.setRowPlace(index, {tab, int(composition.rowOrder(tab).size()) + 1});
    m_layers.highlight(ElementRef::component(index));
}

void KindConversion::convertToImage()
{
    const PanelWidgets &w = m_widgets;
    // The widgets follow the radio choice even when the checks below end without converting
    // anything.
    w.clickAction->setEnabled(false);
    w.component.path2->setEnabled(false);
    w.component.name->setEnabled(false);
    const ElementRef selection = m_document.selection().element;
    Composition &composition = m_document.composition();
    if (!selection.isComponent() || !composition.hasComponent(selection.index))
        return;
    const AttributeBag bag = composition.component(selection.index).bag;
    // Only a bt component converts; one that is already an img, or has any other type, leaves no
    // edit.
    if (bagGet(bag, u"type") != buttonType)
        return;
    RecordedEdit edit(m_document.history(), toImageMessage);
    // The name stays in the bag for a later conversion back; the Canvas shows none.
    composition.setComponentBag(selection.index, bagSet(bag, u"type", imageType));
    w.component.path2->clear();
    w.component.name->clear();
    moveRowToTab(selection.index, ImageTab);
    m_layers.showTab(ImageTab);
    m_log(toImageMessage);
}

void KindConversion::convertToButton()
{
    const PanelWidgets &w = m_widgets;
    w.clickAction->setEnabled(true);
    w.component.path2->setEnabled(true);
    w.component.name->setEnabled(true);
    const ElementRef selection = m_document.selection().element;
    Composition &composition = m_document.composition();
    if (!selection.isComponent() || !composition.hasComponent(selection.index))
        return;
    const AttributeBag bag = composition.component(selection.index).bag;
    if (bagGet(bag, u"type") != imageType)
        return;
    RecordedEdit edit(m_document.history(), toButtonMessage);
    // The boxes are refilled from the url2 and name values that convertToImage left in the bag.
    w.component.path2->setText(bagGet(bag, u"url2"));
    w.component.name->setText(bagGet(bag, u"name"));
    composition.setComponentBag(selection.index, bagSet(bag, u"type", buttonType));
    // The row moves before its tab is shown, so the shown tab already lists it, highlighted.
    moveRowToTab(selection.index, ButtonTab);
    m_layers.showTab(ButtonTab);
    m_log(toButtonMessage);
}
