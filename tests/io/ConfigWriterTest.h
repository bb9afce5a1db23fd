/*
 * Declares a QObject whose private slots QTest runs as test functions; a slot ending in _data
 * fills a table of rows, and the slot with the same name minus that suffix then runs once for each
 * row, while slots without a partner run once.
 */
#pragma once

#include <QObject>

class ConfigWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void elementFiles_data();
    void elementFiles();
    void guiFile_data();
    void guiFile();
    void reportLines();
    void encodings_data();
    void encodings();
    void unencodableCharacterFailsItsFile();
    void secondSave_data();
    void secondSave();
    void recordedFileOutsideTheFolderIsNeverWritten_data();
    void recordedFileOutsideTheFolderIsNeverWritten();
    void linkedFolderOnTheWay_data();
    void linkedFolderOnTheWay();
    void copiedComponentGetsItsOwnFile();
    void failedReplaceKeepsTheOldFile();
    void pauseLetsEventsRun();
    void noPauseLetsEventsRunEachFrame();
    void fileThatCannotBeReplacedAtTheEndIsReported();
};
