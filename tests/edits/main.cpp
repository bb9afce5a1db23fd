/*
 * Runs the drag, snap and arrange test classes through runTestClasses and returns its result.
 */
#include "ArrangeMathTest.h"
#include "DragMathTest.h"
#include "SnapMathTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<DragMathTest, SnapMathTest, ArrangeMathTest>(argc, argv);
}
