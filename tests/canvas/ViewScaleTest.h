/*
 * Declares the view scale test slots; each *_data slot feeds rows to its namesake, and
 * keepsAPointInPlace takes no rows.
 */
#pragma once

#include <QObject>

class ViewScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void pointerToDocument_data();
    void pointerToDocument();
    void steps_data();
    void steps();
    void fitting_data();
    void fitting();
    void keepsAPointInPlace();
};
