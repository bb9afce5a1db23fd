/*
 * Qt Test slots for right, left and corner handle drags, background resizing and handle stacking.
 */
#pragma once

#include <QObject>

class ResizeHandlesTest : public QObject
{
    Q_OBJECT

private slots:
    void rightHandle_data();
    void rightHandle();
    void leftHandleKeepsTheRightEdge();
    void cornerKeepsProportions();
    void backgroundResize();
    void handlesLieOnTop_data();
    void handlesLieOnTop();
};
