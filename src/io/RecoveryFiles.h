#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

/// A snapshot that a run left behind, locked for this run while it is dealt with.
struct LeftSnapshot
{
    QString path;
    std::unique_ptr<QLockFile> lock;
};

/// The folder where every run keeps its recovery snapshot: one file per run, named for
/// the run, and beside it a lock file that the run holds for as long as it lives. A
/// snapshot whose lock nobody holds was left by a run that ended without removing it.
class RecoveryFiles
{
public:
    explicit RecoveryFiles(QString folder);

    /// This run's snapshot file, which exists once it was written.
    QString path() const;

    /// Replaces this run's snapshot in one step, so that a reader never sees half of it.
    /// The first write takes the run's lock. False with the reason when nothing was written.
    bool write(const QByteArray &bytes, QString &error);
    /// Removes this run's snapshot and lets its lock go.
    void remove();

    /// The snapshots of runs that are gone, newest first, each locked for this run so
    /// that another run starting meanwhile leaves it alone. A snapshot of a live run is
    /// not among them.
    std::vector<LeftSnapshot> leftSnapshots() const;

private:
    QString m_folder;
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
};
