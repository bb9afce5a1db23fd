/*
 * Declares the data-driven test of the selection views.
 */
#pragma once

#include <QObject>

class SelectionViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void viewsFollowTheSelectionObject_data();
    void viewsFollowTheSelectionObject();
};
