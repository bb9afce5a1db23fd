#include "NoticePanels.h"

#include "NoticeFiles.h"
#include "NoticeSequence.h"
#include "NoticeView.h"

#include <QFrame>
#include <QWidget>

namespace {
const QString indexViewName = QStringLiteral("超文本浏览框_广告");
const QRect indexViewGeometry(-4, -4, 398, 153);
} // namespace

NoticePanels::NoticePanels(QFrame *indexFrame, QWidget *saveArea, LinkOpener openLink,
                           std::function<bool()> indexPanelWanted, QObject *parent)
    : QObject(parent),
      m_indexFrame(indexFrame),
      m_indexPanelWanted(std::move(indexPanelWanted)),
      m_saveArea(saveArea),
      m_openLink(std::move(openLink))
{
}

NoticePanels::~NoticePanels()
{
    if (m_files)
        m_files->close();
}

void NoticePanels::start(const RemoteSettings &settings, HttpBounds bounds, const QString &programFolder)
{
    if (!settings.noticesOn())
        return;
    m_files = std::make_shared<NoticeFiles>(programFolder);
    auto *sequence = new NoticeSequence(settings, bounds, m_files);
    // Queued to this thread; if the editor is gone by then, the connection is gone too.
    connect(sequence, &NoticeSequence::noticesFetched, this, &NoticePanels::showNotices, Qt::QueuedConnection);
    sequence->startAlone();
}

void NoticePanels::showNotices(const QByteArray &savePage, bool indexCame, const QByteArray &indexPage)
{
    m_save = makeView(m_saveArea, savePage);
    m_save->setGeometry(m_saveArea->rect());
    // A GUI background closes the panel for the rest of the run, even before the notice came.
    if (!indexCame || !m_indexPanelWanted())
        return;
    m_index = makeView(m_indexFrame, indexPage);
    m_index->setObjectName(indexViewName);
    m_index->setGeometry(indexViewGeometry);
    m_indexFrame->show();
}

NoticeView *NoticePanels::makeView(QWidget *parent, const QByteArray &page)
{
    auto *view = new NoticeView(parent, m_openLink);
    view->showPage(page);
    view->show();
    return view;
}
