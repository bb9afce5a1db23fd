/*
 * Declares the Qt Test slots for converting components between the image and button kinds.
 */
#pragma once

#include <QObject>

class KindConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void convertingMovesTheRow();
    void roundTripRestoresTheButton();
    void freshImageBecomesAnEmptyButton();
    void sameKindOnlyDisables();
    void menuItemsCheckAndConvert();
};
