/*
 * Declares the QtTest slots for importing pictures by drop or by typed path. Each _data slot fills
 * the rows that its namesake runs once per row.
 */
#pragma once

#include <QObject>

class DropImportTest : public QObject
{
    Q_OBJECT

private slots:
    void firstDropSetsTheBackground_data();
    void firstDropSetsTheBackground();
    void laterDropsAddComponents();
    void refusedDrops_data();
    void refusedDrops();
    void severalFilesInOneDrop();
    void dropsOntoPathBoxes();
    void unreadableTexturesAreNoComponents();
    void dropOnAnEditBoxImportsToo();
    void typedBackgroundPath();
    void typedPathAfterTheBackgroundSwapsOnlyThePicture();
    void hugeTextureAsComponent();
};
