#pragma once

#include "ContextMenus.h"
#include "MainWindowWidgets.h"

#include <QUrl>
#include <QWidget>

struct CanvasLayout;

/// The editor's one document window: GUI settings and the ActivityLog on the left, the
/// Canvas in the middle, component settings and the layers panel on the right. Its
/// children sit at fixed places that the window re-computes from its outer size.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    const MainWindowWidgets &widgets() const { return m_widgets; }
    const ContextMenus &contextMenus() const { return m_menus; }

    /// The window's size including its frame; without a frame, the client size.
    QSize outerSize() const;
    void resizeOuter(QSize outer);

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
    void windowResized();
    /// Files dropped anywhere on the window, once drops are accepted; `target` is the
    /// control under the pointer (edit boxes included, which take no drops themselves).
    void filesDropped(const QList<QUrl> &urls, QWidget *target);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindowWidgets m_widgets;
    ContextMenus m_menus;
    QString m_logText;
    bool m_frameCompensated = false;
};
