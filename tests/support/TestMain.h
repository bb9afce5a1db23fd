#pragma once

#include <QApplication>
#include <QTest>

/// Runs each test class of a subsystem's executable in turn; the status counts failures.
template <class... TestClasses>
int runTestClasses(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int failures = 0;
    auto run = [&](QObject &&test) { failures += QTest::qExec(&test, argc, argv); };
    (run(TestClasses()), ...);
    return failures;
}
