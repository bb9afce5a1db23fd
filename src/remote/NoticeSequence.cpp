/*
 * Runs the notice exchange on its own thread, in one fixed order. It fetches and decodes the index
 * notice, then the save notice, and writes their files. It hands both pages to the GUI through
 * noticesFetched, keeps the files for a while and then removes them. The shared NoticeFiles is
 * what lets the editor cut the keep short and remove the files itself.
 */
#include "NoticeSequence.h"

#include "NoticeClient.h"
#include "NoticeDecoder.h"

namespace {
const QString indexFileName = QStringLiteral("index_temp.htm");
const QString saveFileName = QStringLiteral("save_temp.htm");
} // namespace

NoticeSequence::NoticeSequence(RemoteSettings settings, HttpBounds bounds, std::shared_ptr<NoticeFiles> files,
                               int keepMilliseconds)
    : m_settings(std::move(settings)),
      m_bounds(bounds),
      m_files(std::move(files)),
      m_keepMilliseconds(keepMilliseconds)
{
}

void NoticeSequence::run()
{
    NoticeClient client(m_settings, m_bounds);

    const QString indexAnswer = client.fetchIndexNotice();
    const bool indexCame = !indexAnswer.isEmpty();
    const QByteArray indexPage = decodeNotice(indexAnswer);
    // An empty answer counts as no index notice, and no index file is written for it; the save
    // file is written even when its page is empty.
    if (indexCame)
        m_files->write(indexFileName, indexPage);
    const QByteArray savePage = decodeNotice(client.fetchSaveNotice());
    m_files->write(saveFileName, savePage);

    // The views get the pages themselves; the files only stay for their usual second.
    emit noticesFetched(savePage, indexCame, indexPage);
    // Returns early once the editor closes the files.
    m_files->keep(m_keepMilliseconds);
    m_files->remove();
    // The client's destruction logs out.
}

void NoticeSequence::startAlone()
{
    // The object deletes itself once run() returns; nothing else may hold or delete it after
    // startAlone().
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
}
