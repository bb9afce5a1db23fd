/*
 * Builds the panel test executable: main hands the command-line arguments to runTestClasses
 * together with the list of test classes, with HoverTextTest placed first, and returns its result
 * as the exit code.
 */
#include "AlignmentTest.h"
#include "ClickActionTest.h"
#include "CopyTest.h"
#include "DeleteTest.h"
#include "HoverTextTest.h"
#include "KindConversionTest.h"
#include "LayersPanelTest.h"
#include "PictureImportTest.h"
#include "PropertyPanelTest.h"
#include "SavingWindowTest.h"
#include "TextDialogTest.h"
#include "TextTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    // The hover tests expect the pointer where no earlier editor test left it.
    return runTestClasses<HoverTextTest, TextDialogTest, ClickActionTest, PropertyPanelTest, PictureImportTest,
                          LayersPanelTest, KindConversionTest, CopyTest, TextTest, DeleteTest, AlignmentTest,
                          SavingWindowTest>(argc, argv);
}
