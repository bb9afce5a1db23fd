#include "NoticePanels.h"

#include "NoticeSequence.h"

#include <QFrame>
#include <QWidget>

namespace {
const QString indexViewName = QStringLiteral("超文本浏览框_广告");
const QRect indexViewGeometry(-4, -4, 398, 153);
} // namespace

NoticePanels::NoticePanels(QFrame *indexFrame, QWidget *saveArea, PageViewFactory views, LinkOpener openLink,
                           std::function<bool()> indexPanelWanted, QObject *parent)
    : QObject(parent),
      m_indexFrame(indexFrame),
      m_indexPanelWanted(std::move(indexPanelWanted)),
      m_saveArea(saveArea),
      m_views(std::move(views)),
      m_indexRule(openLink),
      m_saveRule(openLink)
{
}

// The views' widgets belong to their frames; only the wrappers are ours.
NoticePanels::~NoticePanels() = default;

void NoticePanels::start(const RemoteSettings &settings, HttpBounds bounds, const QString &programFolder)
{
    if (!settings.noticesOn())
        return;
    auto *sequence = new NoticeSequence(settings, bounds, programFolder);
    // Queued to this thread; if the editor is gone by then, the connection is gone too.
    connect(sequence, &NoticeSequence::noticesWritten, this, &NoticePanels::showNotices, Qt::QueuedConnection);
    sequence->startAlone();
}

void NoticePanels::showNotices(const QString &savePath, const QString &indexPath)
{
    if (!m_views)
        return;
    m_save = makeView(m_saveArea, m_saveRule);
    if (!m_save)
        return; // no engine to show notices with
    m_save->widget()->setGeometry(m_saveArea->rect());
    m_save->load(savePath);
    // A GUI background closes the panel for the rest of the run, even before the notice came.
    if (indexPath.isEmpty() || !m_indexPanelWanted())
        return;
    m_index = makeView(m_indexFrame, m_indexRule);
    m_index->widget()->setObjectName(indexViewName);
    m_index->widget()->setGeometry(indexViewGeometry);
    m_index->load(indexPath);
    m_index->widget()->show();
    m_indexFrame->show();
}

std::unique_ptr<PageView> NoticePanels::makeView(QWidget *parent, FirstNavigationOnly &rule)
{
    std::unique_ptr<PageView> view = m_views(parent);
    if (!view)
        return view;
    view->setNavigationFilter([&rule](const QUrl &url) { return rule.allow(url); });
    view->widget()->show();
    return view;
}
