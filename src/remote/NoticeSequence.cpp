#include "NoticeSequence.h"

#include "NoticeClient.h"
#include "NoticeDecoder.h"

#include <QDir>
#include <QFile>

namespace {

const QString indexFileName = QStringLiteral("index_temp.htm");
const QString saveFileName = QStringLiteral("save_temp.htm");
// A shorter path cannot name a page.
constexpr int shortestIndexPath = 6;

void writePage(const QString &path, const QByteArray &page)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(page); // a failure only leaves the view empty
}

} // namespace

NoticeSequence::NoticeSequence(RemoteSettings settings, HttpBounds bounds, QString programFolder,
                               int keepMilliseconds)
    : m_settings(std::move(settings)),
      m_bounds(bounds),
      m_programFolder(std::move(programFolder)),
      m_keepMilliseconds(keepMilliseconds)
{
}

void NoticeSequence::run()
{
    const QDir folder(m_programFolder);
    NoticeClient client(m_settings, m_bounds);

    QString indexPath;
    const QString indexAnswer = client.fetchIndexNotice();
    if (!indexAnswer.isEmpty()) {
        indexPath = QDir::toNativeSeparators(folder.filePath(indexFileName));
        writePage(indexPath, decodeNotice(indexAnswer));
    }
    const QString savePath = QDir::toNativeSeparators(folder.filePath(saveFileName));
    writePage(savePath, decodeNotice(client.fetchSaveNotice()));

    const bool showIndex = indexPath.size() >= shortestIndexPath;
    emit noticesWritten(savePath, showIndex ? indexPath : QString());

    // The views read the files within this time; they are not meant to outlive it.
    msleep(static_cast<unsigned long>(m_keepMilliseconds));
    QFile::remove(savePath);
    if (!indexPath.isEmpty())
        QFile::remove(indexPath);
    // The client's destruction logs out.
}

void NoticeSequence::startAlone()
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
}
