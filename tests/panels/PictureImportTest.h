/*
 * Declares the picture-import Qt Test slots; each slot ending in _data supplies the rows its
 * namesake runs once per row.
 */
#pragma once

#include <QObject>

class PictureImportTest : public QObject
{
    Q_OBJECT

private slots:
    void chooserAddsPicturesAsADropDoes();
    void copyQuestionAccepted_data();
    void copyQuestionAccepted();
    void oneQuestionForAllOutsideFiles();
    void dropOntoAPathBoxCopiesToo();
    void copyQuestionDeclined_data();
    void copyQuestionDeclined();
    void nameClash_data();
    void nameClash();
    void subFolders_data();
    void subFolders();
};
