/*
 * Declares the config file test slots; each _data slot supplies the rows its namesake fetches with
 * QFETCH, so that slot runs once per row.
 */
#pragma once

#include <QObject>

class ConfigFileTest : public QObject
{
    Q_OBJECT

private slots:
    void plantedLinkIsNotFollowed_data();
    void plantedLinkIsNotFollowed();
    void permissions_data();
    void permissions();
    void fileHoldingTheBytesIsLeftAlone_data();
    void fileHoldingTheBytesIsLeftAlone();
    void batchReplacesTheOldFilesTogetherAtCommit();
    void droppedBatchLeavesTheOldFiles();
    void batchNamesTheFileItCouldNotReplace_data();
    void batchNamesTheFileItCouldNotReplace();
};
