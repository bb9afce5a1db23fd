/*
 * Qt Test slots checking a notice view's links, pictures and page text.
 */
#pragma once

#include <QObject>

class NoticeViewTest : public QObject
{
    Q_OBJECT

private slots:
    void clickedLinks_data();
    void clickedLinks();
    void pictures();
    void pageText_data();
    void pageText();
};
