#include "MainWindow.h"

#include "MainWindowColumns.h"
#include "ToolTips.h"
#include "document/ActivityLogText.h"
#include "canvas/CanvasLayout.h"
#include "canvas/FocusHolder.h"
#include "canvas/PictureBox.h"
#include "panels/LogBoxText.h"

#include <QDropEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QMenuBar>
#include <QMimeData>
#include <QGroupBox>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWindow>

#include <algorithm>

namespace {

const QString mainWindowTitle = QStringLiteral("Quillon可视化编辑器 - ql2.6.10特别版");
const QSize initialOuterSize(1080, 750);
const QPoint initialOuterPos(50, 50);
constexpr int rowListHeight = 10086;
constexpr int layerListBarTop = 6;
constexpr int layerListBarHeightMargin = 65;
// Each list's top inside the layers group; the image list sits one pixel lower.
constexpr int layerListTops[] = {15, 14, 14};

/// While open, a right-click menu ends with the menu bar's arranging commands; closed, it
/// holds its own items only, which the rest of the window counts on.
void offerArrangingWhileOpen(QMenu *popup, QMenu *arrange)
{
    auto *separator = new QAction(popup);
    separator->setSeparator(true);
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, arrange, separator] {
        popup->addAction(separator);
        popup->addAction(arrange->menuAction());
    });
    // Taken away once the chosen item has been served.
    QObject::connect(popup, &QMenu::aboutToHide, popup, [popup, arrange, separator] {
        QTimer::singleShot(0, popup, [popup, arrange, separator] {
            if (popup->isVisible())
                return;
            popup->removeAction(separator);
            popup->removeAction(arrange->menuAction());
        });
    });
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent), m_menuBar(new QMenuBar(this)), m_formArea(new QWidget(this))
{
    setWindowTitle(mainWindowTitle);
    m_menuBar->setObjectName(QStringLiteral("菜单栏"));
    m_mainMenus = buildMainMenus(m_menuBar);
    m_formArea->setObjectName(QStringLiteral("窗体区域"));
    // Lowest first: the Canvas slides under both columns when it scrolls.
    buildCanvasArea(m_formArea, m_widgets);
    buildLeftColumn(m_formArea, m_widgets);
    buildRightColumn(m_formArea, m_widgets);
    m_menus = buildContextMenus(this);
    for (QMenu *popup : {m_menus.layer, m_menus.text})
        offerArrangingWhileOpen(popup, m_mainMenus.arrange);
    addToolTips(m_widgets);

    move(initialOuterPos);
    resize(initialOuterSize + QSize(0, menuBarHeight()));
    m_announcedOuter = outerSize();

    connect(m_widgets.canvasHorizontalBar, &QScrollBar::valueChanged, this, [this](int position) {
        m_widgets.canvas->move(canvasScrolledLeftOrigin - position, m_widgets.canvas->y());
    });
    connect(m_widgets.canvasVerticalBar, &QScrollBar::valueChanged, this, [this](int position) {
        m_widgets.canvas->move(m_widgets.canvas->x(), -position);
    });
    m_widgets.activityLog->viewport()->installEventFilter(this);
    // Scrolled or zoomed, the Canvas outgrows its frame; each move and resize clips it again.
    m_widgets.canvas->installEventFilter(this);
    // A drop anywhere on the window imports, edit boxes included.
    for (QWidget *edit : findChildren<QLineEdit *>())
        edit->setAcceptDrops(false);
    m_widgets.activityLog->setAcceptDrops(false);
}

int MainWindow::menuBarHeight() const
{
    return m_menuBar->sizeHint().height();
}

QSize MainWindow::outerSize() const
{
    return frameGeometry().size() - QSize(0, menuBarHeight());
}

void MainWindow::resizeOuter(QSize outer)
{
    resize(outer + QSize(0, menuBarHeight()) - (frameGeometry().size() - size()));
}

void MainWindow::arrangeForEditing()
{
    MainWindowWidgets &w = m_widgets;
    for (int tab : {ImageTab, ButtonTab, TextTab})
        w.layerLists[tab]->setGeometry(0, layerListTops[tab], w.layerLists[tab]->width(), rowListHeight);
    for (QScrollBar *bar : w.layerListBars)
        bar->setGeometry(bar->x(), layerListBarTop, bar->width(),
                         w.layersGroup->height() - layerListBarHeightMargin);
    for (PictureBox *handle : w.handles)
        handle->setParent(w.canvas);
    w.addText->setParent(w.layerLists[TextTab]);
    w.addText->setGeometry(0, 0, 190, w.addText->height());
    w.addText->show();
    clipLayersGroup();
}

void MainWindow::followWindowSize()
{
    const QSize outer = outerSize();
    const int w = outer.width();
    const int h = outer.height();
    MainWindowWidgets &c = m_widgets;
    c.canvas->resize(w - 396, h - 39);
    c.dropHint->resize(c.canvas->size());
    c.leftColumn->resize(c.leftColumn->width(), h - 10);
    c.activityLog->resize(c.activityLog->width(), c.leftColumn->height() - 470);
    c.rightColumn->resize(c.rightColumn->width(), h - 10);
    if (w > 395)
        c.rightColumn->move(w - 205, c.rightColumn->y());
    c.rightSeparator->move(c.rightColumn->x(), c.rightSeparator->y());
    c.layersGroup->resize(c.layersGroup->width(), h - 416);
    for (QScrollBar *bar : c.layerListBars)
        bar->resize(bar->width(), c.layersGroup->height() - layerListBarHeightMargin);
    clipLayersGroup();
    clipCanvas();
}

void MainWindow::clipLayersGroup()
{
    // The group's own height takes it below the column and the window; its rows show only
    // as far as their bars reach, which is inside the window.
    QGroupBox *group = m_widgets.layersGroup;
    const int barsEnd = m_widgets.layerListBars[ImageTab]->geometry().bottom() + 1;
    const int formEnd = group->mapFrom(m_formArea, QPoint(0, m_formArea->height())).y();
    const int end = std::min(barsEnd, formEnd);
    if (end >= group->height())
        group->clearMask();
    else
        group->setMask(QRect(0, 0, group->width(), std::max(end, 1)));
}

void MainWindow::clipCanvas()
{
    QWidget *canvas = m_widgets.canvas;
    const QRect frame = visibleCanvasArea(outerSize()).translated(-canvas->pos());
    // Inside its frame, as at 100 % without scroll bars, the Canvas needs no mask at all.
    if (frame.contains(canvas->rect()))
        canvas->clearMask();
    else
        canvas->setMask(frame & canvas->rect());
}

void MainWindow::applyCanvasLayout(const CanvasLayout &layout)
{
    MainWindowWidgets &c = m_widgets;
    c.canvas->resize(layout.shownCanvasSize);
    QScrollBar *horizontal = c.canvasHorizontalBar;
    horizontal->setGeometry(horizontal->x(), layout.horizontalBarTop, layout.horizontalBarWidth,
                            horizontal->height());
    if (layout.horizontalBarShown) {
        // A small overflow gives a negative maximum; the bar then simply does not move.
        horizontal->setRange(0, qMax(0, layout.horizontalBarMaximum));
        horizontal->show();
    } else {
        c.canvas->move(canvasHomeLeft, c.canvas->y());
        horizontal->hide();
    }
    QScrollBar *vertical = c.canvasVerticalBar;
    vertical->setGeometry(layout.verticalBarLeft, vertical->y(), vertical->width(),
                          layout.verticalBarHeight);
    if (layout.verticalBarShown) {
        vertical->setRange(0, qMax(0, layout.verticalBarMaximum));
        vertical->show();
    } else {
        c.canvas->move(c.canvas->x(), 0);
        vertical->hide();
    }
}

void MainWindow::logActivity(const QString &message)
{
    const QString shown = activityLogDisplayText(m_logText);
    m_logText = withLoggedMessage(m_logText, message);
    showLogText(*m_widgets.activityLog, shown, activityLogDisplayText(QStringLiteral(">> ") + message),
                activityLogDisplayText(m_logText));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int menuHeight = menuBarHeight();
    m_menuBar->setGeometry(0, 0, width(), menuHeight);
    m_formArea->setGeometry(0, menuHeight, width(), height() - menuHeight);
    m_announcedOuter = outerSize();
    emit windowResized();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_frameFit != FrameFit::NotShown)
        return;
    // The form's sizes are outer sizes; the client area is what the frame leaves.
    resizeOuter(initialOuterSize);
    m_frameFit = hasFrame() ? FrameFit::Done : FrameFit::AwaitingFrame;
    m_unframedStartSize = size();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    followFrame();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A window manager that keeps the client area in place may show its frame by then.
    if (event->type() == QEvent::ActivationChange)
        followFrame();
}

void MainWindow::followFrame()
{
    if (outerSize() == m_announcedOuter)
        return;
    if (m_frameFit == FrameFit::AwaitingFrame && hasFrame()) {
        m_frameFit = FrameFit::Done;
        // A window the user has resized meanwhile keeps the size it was given.
        if (size() == m_unframedStartSize) {
            resizeOuter(initialOuterSize);
            if (outerSize() == m_announcedOuter)
                return;
        }
    }
    m_announcedOuter = outerSize();
    emit windowResized();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->acceptProposedAction();
    emit filesDropped(urls, childAt(event->position().toPoint()));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widgets.canvas && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        clipCanvas();
    // The log never keeps the focus, so the shortcuts stay with the focus holder.
    if (watched == m_widgets.activityLog->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        m_widgets.focusHolder->setFocus();
    return QWidget::eventFilter(watched, event);
}
