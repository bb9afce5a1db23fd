#pragma once

#include "RecoveryFiles.h"
#include "RecoverySnapshot.h"
#include "TexturesRootFinder.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>

class Prompts;
class QUndoStack;

/// Keeps the document safe from a killed run: after the edits of each moment it writes
/// the run's recovery snapshot, at most once per interval; a normal end removes it. At
/// start it offers the newest snapshot that a run left behind.
class CrashRecovery : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QString folder;
        int intervalMilliseconds = 1000;
    };

    /// Writes follow the commands of `stack`; `log` reports what the user should know.
    CrashRecovery(const Composition &composition, const Selection &selection, QUndoStack &stack, Settings settings,
                  LogFunction log, QObject *parent = nullptr);
    ~CrashRecovery() override;

    /// The textures folder the snapshots name as the one they were edited with.
    void setTexturesRoot(const QString &root) { m_texturesRoot = root; }

    /// Asks whether to restore the newest snapshot a run left behind; `restore` brings
    /// the document and its save bookkeeping to the snapshot's. It is removed whatever the
    /// answer. Damaged snapshots are reported and removed, those of a later version
    /// reported and kept; older ones wait for the next start. True when the document was
    /// restored.
    bool offerLeftSnapshot(Prompts &prompts, const std::function<void(const RecoverySnapshot &)> &restore);

    /// Writes the snapshot of the document as it is now.
    bool writeNow();
    /// Removes this run's snapshot; the run ended as the user wanted.
    void endRun();
    /// Writes the snapshot now and leaves it for the next start, as a killed run would.
    void keepForNextStart();

    QString snapshotPath() const { return m_files.path(); }

signals:
    void snapshotWritten();

private:
    RecoverySnapshot capture() const;
    /// Runs on the worker, or on the window's thread once the worker is done.
    bool encodeAndWrite(RecoverySnapshot snapshot, QString &error);
    void report(bool written, const QString &error);
    /// The write a quiet moment after edits makes.
    void writeInBackground();

    const Composition &m_composition;
    const Selection &m_selection;
    LogFunction m_log;
    RecoveryFiles m_files;
    SnapshotEncoder m_encoder;
    QTimer m_timer;
    QString m_texturesRoot;
    bool m_ended = false;
    /// The snapshot stays when the run ends: it was ended by a signal, with unsaved work.
    bool m_kept = false;
    bool m_failureReported = false;
    /// The worker is writing; what it writes, and the encoder, are its own until then.
    bool m_writing = false;
    /// Last, so that it is gone first, once its write has ended.
    QThreadPool m_worker;
};
