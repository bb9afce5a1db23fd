#pragma once

#include "MainMenus.h"
#include "MainWindowWidgets.h"
#include "canvas/ContextMenus.h"

#include <QUrl>
#include <QWidget>

class QMenuBar;

struct CanvasLayout;

/// The editor's one document window: a menu bar above the form area, which holds the GUI
/// settings and the ActivityLog on the left, the Canvas in the middle, component settings
/// and the layers panel on the right. The form's controls sit at fixed places that the
/// window re-computes from the area's outer size.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    const MainWindowWidgets &widgets() const { return m_widgets; }
    const ContextMenus &contextMenus() const { return m_menus; }
    const MainMenus &mainMenus() const { return m_mainMenus; }

    /// The size the form's layout rules measure: the window's size including its frame
    /// (without a frame, the client size) less the menu bar above the form. The window
    /// announces every change of it with windowResized(), a frame's coming or going too.
    QSize outerSize() const;
    void resizeOuter(QSize outer);
    /// Where the form's controls live, right below the menu bar.
    QWidget *formArea() const { return m_formArea; }

    /// Puts the layers panel's lists and bars, the handles and the add-text button where
    /// editing needs them; run once at start-up.
    void arrangeForEditing();

    /// Follows the outer size with the columns, the log and the layers group.
    void followWindowSize();

    /// Sizes the Canvas and shows, hides and sizes its scroll bars.
    void applyCanvasLayout(const CanvasLayout &layout);

    /// Puts a message on top of the ActivityLog (the 70 newest are kept).
    void logActivity(const QString &message);
    const QString &activityLogText() const { return m_logText; }

signals:
    /// The outer size changed: the client area was resized, or the window manager's frame
    /// around it came, went or changed.
    void windowResized();
    /// Files dropped anywhere on the window, once drops are accepted; `target` is the
    /// control under the pointer (edit boxes included, which take no drops themselves).
    void filesDropped(const QList<QUrl> &urls, QWidget *target);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int menuBarHeight() const;
    bool hasFrame() const { return frameGeometry().size() != size(); }
    /// Announces an outer size that changed without a resize of the client area: a window
    /// manager adds its frame after the window was shown and moves the client area into it.
    void followFrame();
    /// Shows only the part of the Canvas that lies in its frame: zoomed or scrolled, the
    /// rest would show beyond the right column and under the horizontal scroll bar.
    void clipCanvas();
    /// Shows the layers group only down to the end of its bars, where the rows' list ends.
    void clipLayersGroup();

    QMenuBar *m_menuBar;
    QWidget *m_formArea;
    MainWindowWidgets m_widgets;
    ContextMenus m_menus;
    MainMenus m_mainMenus;
    QString m_logText;
    enum class FrameFit { NotShown, AwaitingFrame, Done };
    /// Whether the start size was fitted to the frame: a frame that only comes after the
    /// show is fitted when it comes.
    FrameFit m_frameFit = FrameFit::NotShown;
    /// The client size the start size was first given, without a frame.
    QSize m_unframedStartSize;
    /// The outer size last announced.
    QSize m_announcedOuter;
};
