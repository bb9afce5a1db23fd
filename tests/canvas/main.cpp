#include "AlignmentTest.h"
#include "ArrangeMathTest.h"
#include "CanvasInteractionTest.h"
#include "DragMathTest.h"
#include "ElementLayerTest.h"
#include "KeyboardTest.h"
#include "MultiSelectionTest.h"
#include "LockHideTest.h"
#include "ResizeHandlesTest.h"
#include "SnapMathTest.h"
#include "SnappingTest.h"
#include "ViewScaleTest.h"
#include "ZoomTest.h"
#include "ManyElementsTest.h"
#include "MenuPictureTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<DragMathTest, CanvasInteractionTest, ResizeHandlesTest, AlignmentTest, KeyboardTest,
                          SnapMathTest, SnappingTest, ArrangeMathTest, MultiSelectionTest,
                          LockHideTest, ViewScaleTest, ZoomTest, MenuPictureTest,
                          ManyElementsTest, ElementLayerTest>(argc, argv);
}
