/*
 * Declares the Qt Test object whose one data-driven slot checks ResolvedFolder::holds and
 * resolvesInside.
 */
#pragma once

#include <QObject>

class ResolvedPathTest : public QObject
{
    Q_OBJECT

private slots:
    void folderHoldsPath_data();
    void folderHoldsPath();
};
