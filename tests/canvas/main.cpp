/*
 * Hands the thirteen canvas test classes and the command line to runTestClasses, whose result
 * becomes the process exit status.
 */
#include "CanvasInteractionTest.h"
#include "CanvasLayoutTest.h"
#include "ElementLayerTest.h"
#include "LockHideTest.h"
#include "ManyElementsTest.h"
#include "MenuPictureTest.h"
#include "MultiSelectionTest.h"
#include "PreviewPageTest.h"
#include "ResizeHandlesTest.h"
#include "SnappingTest.h"
#include "TooltipTest.h"
#include "ViewScaleTest.h"
#include "ZoomTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<CanvasLayoutTest, ViewScaleTest, ElementLayerTest, MenuPictureTest,
                          CanvasInteractionTest, ResizeHandlesTest, SnappingTest, MultiSelectionTest,
                          LockHideTest, ZoomTest, ManyElementsTest, PreviewPageTest, TooltipTest>(argc, argv);
}
