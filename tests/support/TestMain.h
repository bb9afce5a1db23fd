#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

/// Runs each test class of a subsystem's executable in turn; the status counts failures.
template <class... TestClasses>
int runTestClasses(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // An editor made without a user settings folder must not touch the tester's own.
    QStandardPaths::setTestModeEnabled(true);
    int failures = 0;
    auto run = [&](QObject &&test) { failures += QTest::qExec(&test, argc, argv); };
    (run(TestClasses()), ...);
    return failures;
}
