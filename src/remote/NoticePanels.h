#pragma once

#include "HttpClient.h"
#include "NavigationRule.h"
#include "RemoteSettings.h"

#include <QObject>
#include <functional>
#include <memory>

class NoticeFiles;
class NoticeView;
class QFrame;
class QWidget;

/// The two notice views: the index notice in the main window's panel and the save notice
/// in the SavingWindow, made when the notices come.
class NoticePanels : public QObject
{
    Q_OBJECT

public:
    /// `indexFrame` is the hidden panel of the main window, `saveArea` the SavingWindow's
    /// notice place; links clicked in either view go to `openLink`. The index notice is
    /// shown only while `indexPanelWanted` says so.
    NoticePanels(QFrame *indexFrame, QWidget *saveArea, LinkOpener openLink, std::function<bool()> indexPanelWanted,
                 QObject *parent);
    /// Removes the notice files when the editor ends before the notice thread did.
    ~NoticePanels() override;

    /// Starts the notice sequence on its own thread; does nothing when the service is off.
    void start(const RemoteSettings &settings, HttpBounds bounds, const QString &programFolder);

    NoticeView *indexView() const { return m_index; }
    NoticeView *saveView() const { return m_save; }

private:
    void showNotices(const QByteArray &savePage, bool indexCame, const QByteArray &indexPage);
    NoticeView *makeView(QWidget *parent, const QByteArray &page);

    QFrame *m_indexFrame;
    std::function<bool()> m_indexPanelWanted;
    QWidget *m_saveArea;
    LinkOpener m_openLink;
    std::shared_ptr<NoticeFiles> m_files;
    NoticeView *m_index = nullptr; // owned by the frames
    NoticeView *m_save = nullptr;
};
