/*
 * Declares the tooltip test slots; each *_data slot feeds rows to its namesake.
 */
#pragma once

#include <QObject>

class TooltipTest : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void drawing_data();
    void drawing();
    void previewPlace_data();
    void previewPlace();
};
