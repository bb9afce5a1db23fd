#pragma once

#include "HttpClient.h"
#include "NavigationRule.h"
#include "RemoteSettings.h"
#include "actions/PageView.h"

#include <QObject>
#include <functional>
#include <memory>

class QFrame;
class QWidget;

/// The two notice views: the index notice in the main window's panel and the save notice
/// in the SavingWindow. Their views are made only when a notice has come, because each
/// costs a web engine page.
class NoticePanels : public QObject
{
    Q_OBJECT

public:
    /// `indexFrame` is the hidden panel of the main window, `saveArea` the SavingWindow's
    /// notice place; links followed in either view go to `openLink`. The index notice is
    /// shown only while `indexPanelWanted` says so.
    NoticePanels(QFrame *indexFrame, QWidget *saveArea, PageViewFactory views, LinkOpener openLink,
                 std::function<bool()> indexPanelWanted, QObject *parent);
    ~NoticePanels() override;

    /// Starts the notice sequence on its own thread; does nothing when the service is off.
    void start(const RemoteSettings &settings, HttpBounds bounds, const QString &programFolder);

    PageView *indexView() const { return m_index.get(); }
    PageView *saveView() const { return m_save.get(); }

private:
    void showNotices(const QString &savePath, const QString &indexPath);
    std::unique_ptr<PageView> makeView(QWidget *parent, FirstNavigationOnly &rule);

    QFrame *m_indexFrame;
    std::function<bool()> m_indexPanelWanted;
    QWidget *m_saveArea;
    PageViewFactory m_views;
    FirstNavigationOnly m_indexRule;
    FirstNavigationOnly m_saveRule;
    std::unique_ptr<PageView> m_index;
    std::unique_ptr<PageView> m_save;
};
