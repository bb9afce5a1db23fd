#include "AlignmentTest.h"
#include "CanvasInteractionTest.h"
#include "DragMathTest.h"
#include "KeyboardTest.h"
#include "ResizeHandlesTest.h"
#include "SnapMathTest.h"
#include "SnappingTest.h"
#include "ViewScaleTest.h"
#include "ZoomTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<DragMathTest, CanvasInteractionTest, ResizeHandlesTest, AlignmentTest, KeyboardTest,
                          SnapMathTest, SnappingTest, ViewScaleTest, ZoomTest>(argc, argv);
}
