#pragma once

#include <QObject>

/// Sets kept by hand, opened and saved over through the real flows.
class HandEditedSetTest : public QObject
{
    Q_OBJECT

private slots:
    void savedOverAsTheyWere_data();
    void savedOverAsTheyWere();
    void oneEditChangesOnlyItsLines_data();
    void oneEditChangesOnlyItsLines();
};
