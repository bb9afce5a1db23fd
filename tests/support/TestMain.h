#pragma once

#include "WatchedApplication.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

/// Runs each test class of a subsystem's executable in turn; the status counts failures.
template <class... TestClasses>
int runTestClasses(int argc, char *argv[])
{
    WatchedApplication app(argc, argv);
    // An editor made without a user settings folder must not touch the tester's own.
    QStandardPaths::setTestModeEnabled(true);
    // Editors made without a recovery folder keep snapshots there: what a crashed test
    // left must not be offered to the next run.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery"))
        .removeRecursively();
    int failures = 0;
    auto run = [&](QObject &&test) { failures += QTest::qExec(&test, argc, argv); };
    (run(TestClasses()), ...);
    return failures;
}
