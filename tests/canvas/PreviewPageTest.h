/*
 * Qt Test slots for preview body, page bytes, border pictures and sizes.
 */
#pragma once

#include <QObject>

class PreviewPageTest : public QObject
{
    Q_OBJECT

private slots:
    void body_data();
    void body();
    void pageBytes();
    void borderPictures();
    void size_data();
    void size();
};
