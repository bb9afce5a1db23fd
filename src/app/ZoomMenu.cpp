/*
 * Connects the four fixed zoom actions to CanvasZoom, then adds a separator and one checkable item
 * per entry of zoomFactors to the zoom submenu; each item stores its factor as data and asks the
 * zoom to go to it. One closure marks the current scale and is run once now and again on each
 * zoomChanged.
 */
#include "ZoomMenu.h"

#include "MainMenus.h"
#include "canvas/CanvasZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {
const QString scaleItem = QStringLiteral("%1%");
const QString scaleToolTip = QStringLiteral("以%1%显示画布");
} // namespace

void wireZoomMenu(const MainMenus &menus, CanvasZoom &zoom)
{
    QObject::connect(menus.zoomIn, &QAction::triggered, &zoom, &CanvasZoom::zoomIn);
    QObject::connect(menus.zoomOut, &QAction::triggered, &zoom, &CanvasZoom::zoomOut);
    QObject::connect(menus.fitWindow, &QAction::triggered, &zoom, &CanvasZoom::fitWindow);
    QObject::connect(menus.actualSize, &QAction::triggered, &zoom, &CanvasZoom::actualSize);

    menus.zoom->addSeparator();
    auto *scales = new QActionGroup(menus.zoom);
    for (int factor : zoomFactors) {
        const QString percent = QString::number(ViewScale(factor).percent());
        QAction *item = menus.zoom->addAction(scaleItem.arg(percent));
        item->setToolTip(scaleToolTip.arg(percent));
        item->setCheckable(true);
        item->setData(factor);
        scales->addAction(item);
        // The factor is captured by value, so each item keeps its own scale after the loop moves
        // on.
        QObject::connect(item, &QAction::triggered, &zoom, [&zoom, factor] { zoom.zoomTo(factor); });
    }
    const auto showScale = [menus, scales](int factor) {
        // Every item is set, not just the match, so a factor missing from zoomFactors leaves none
        // checked.
        for (QAction *item : scales->actions())
            item->setChecked(item->data().toInt() == factor);
        // front() and back() are used as the smallest and largest scale, so zooming in is disabled
        // at the last factor and zooming out at the first.
        menus.zoomIn->setEnabled(factor < zoomFactors.back());
        menus.zoomOut->setEnabled(factor > zoomFactors.front());
    };
    showScale(zoom.factor());
    // The group is the connection's context, so the menu's destruction also ends this connection.
    QObject::connect(&zoom, &CanvasZoom::zoomChanged, scales, showScale);
}
