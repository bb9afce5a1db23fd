#include "CrashRecovery.h"

#include "Prompts.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

namespace {
const QString questionTitle = QStringLiteral("恢复未保存的工作");
const QString questionText = QStringLiteral(
    "上次运行没有正常结束，当时正在编辑的菜单还没有保存。要恢复它吗？\n\n"
    "最后记录于：%1\n编辑时的贴图目录：%2\n\n不恢复则删除这份记录。");
const QString otherRootNote = QStringLiteral("\n注意：本次使用的贴图目录是 %1，与当时的不同。");
const QString restoredMessage = QStringLiteral("已恢复上次未保存的工作");
const QString discardedMessage = QStringLiteral("未恢复上次的工作，记录已删除");
const QString damagedMessage = QStringLiteral("恢复记录已损坏，无法恢复，已删除：%1");
const QString newerMessage = QStringLiteral("恢复记录来自更新版本的编辑器，已保留：%1");
const QString unreadableMessage = QStringLiteral("无法读取恢复记录，已保留：%1");
const QString othersLeftMessage = QStringLiteral("另有%1份恢复记录，下次启动时再询问");
const QString writeFailedMessage = QStringLiteral("无法写入恢复记录：%1");
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString offerText(const RecoverySnapshot &snapshot, const QString &texturesRoot)
{
    QString text = questionText.arg(snapshot.written.toLocalTime().toString(timeFormat),
                                    QDir::toNativeSeparators(snapshot.texturesRoot));
    if (QDir::cleanPath(snapshot.texturesRoot) != QDir::cleanPath(texturesRoot))
        text += otherRootNote.arg(QDir::toNativeSeparators(texturesRoot));
    return text;
}

} // namespace

CrashRecovery::CrashRecovery(const Composition &composition, const Selection &selection, QUndoStack &stack,
                             Settings settings, LogFunction log, QObject *parent)
    : QObject(parent),
      m_composition(composition),
      m_selection(selection),
      m_log(std::move(log)),
      m_files(settings.folder)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(settings.intervalMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &CrashRecovery::writeInBackground);
    m_worker.setMaxThreadCount(1);
    // The first command of a quiet moment starts the wait; the ones within it ride along.
    connect(&stack, &QUndoStack::indexChanged, this, [this] {
        if (!m_ended && !m_timer.isActive())
            m_timer.start();
    });
}

CrashRecovery::~CrashRecovery()
{
    endRun();
}

bool CrashRecovery::offerLeftSnapshot(Prompts &prompts, const std::function<void(const RecoverySnapshot &)> &restore)
{
    std::vector<LeftSnapshot> left = m_files.leftSnapshots();
    for (std::size_t i = 0; i < left.size(); ++i) {
        const QString path = left[i].path;
        const QString name = QFileInfo(path).fileName();
        // Anything but a regular file of a snapshot's size is never opened: a link to a
        // FIFO or a device would hold the start up for ever.
        const RegularFileBytes file = readRegularFile(path, largestSnapshotBytes);
        if (!file.read()) {
            m_log(unreadableMessage.arg(name));
            continue;
        }
        const SnapshotReading reading = readSnapshot(file.bytes);
        if (reading.outcome == SnapshotReading::Outcome::Damaged) {
            QFile::remove(path);
            m_log(damagedMessage.arg(name));
            continue;
        }
        if (reading.outcome == SnapshotReading::Outcome::NewerVersion) {
            m_log(newerMessage.arg(name));
            continue;
        }

        const bool restored = prompts.offerRecovery(questionTitle, offerText(reading.snapshot, m_texturesRoot));
        bool keepLeft = false;
        if (restored) {
            restore(reading.snapshot);
            // The work is this run's now; the left file goes only once this run's holds it.
            keepLeft = !writeNow();
            m_log(restoredMessage);
        } else {
            m_log(discardedMessage);
        }
        if (!keepLeft)
            QFile::remove(path);
        if (const std::size_t others = left.size() - i - 1)
            m_log(othersLeftMessage.arg(others));
        return restored;
    }
    return false;
}

RecoverySnapshot CrashRecovery::capture() const
{
    // Copies share the document's texts and pictures: the worker reads them while the
    // window goes on, and an edit makes its own copy.
    return {captureState(m_composition, selectionState(m_composition, m_selection)), m_texturesRoot,
            QDateTime::currentDateTimeUtc(), m_composition.unreadReferences(), m_composition.keptFiles()};
}

bool CrashRecovery::encodeAndWrite(RecoverySnapshot snapshot, QString &error)
{
    QByteArray bytes = m_encoder.encode(snapshot);
    // The document comes first: without the kept files a save over the set writes each
    // file anew, but nothing of the menu is lost.
    if (bytes.size() > largestSnapshotBytes && !snapshot.kept.files.isEmpty()) {
        snapshot.kept = {};
        bytes = m_encoder.encode(snapshot);
    }
    return m_files.write(bytes, error);
}

void CrashRecovery::report(bool written, const QString &error)
{
    if (written) {
        emit snapshotWritten();
        return;
    }
    // Once a run: the next write, a second later, would most likely fail the same way.
    if (!m_failureReported)
        m_log(writeFailedMessage.arg(error));
    m_failureReported = true;
}

bool CrashRecovery::writeNow()
{
    m_timer.stop();
    // A write under way ends first: this one is of a newer document.
    m_worker.waitForDone();
    if (m_ended)
        return false;
    QString error;
    const bool written = encodeAndWrite(capture(), error);
    report(written, error);
    return written;
}

void CrashRecovery::writeInBackground()
{
    if (m_ended)
        return;
    // Encoding a large menu takes longer than a frame: the worker does it while the
    // window goes on. One write at a time; the edits meanwhile wait for the next.
    if (m_writing) {
        m_timer.start();
        return;
    }
    m_writing = true;
    m_worker.start([this, snapshot = capture()]() mutable {
        QString error;
        const bool written = encodeAndWrite(std::move(snapshot), error);
        QMetaObject::invokeMethod(
            this,
            [this, written, error] {
                m_writing = false;
                if (!m_ended)
                    report(written, error);
            },
            Qt::QueuedConnection);
    });
}

void CrashRecovery::endRun()
{
    m_ended = true;
    m_timer.stop();
    m_worker.waitForDone();
    if (!m_kept)
        m_files.remove();
}

void CrashRecovery::keepForNextStart()
{
    m_kept = writeNow();
    m_ended = true;
}
