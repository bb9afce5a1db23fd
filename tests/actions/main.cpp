/*
 * Runs the preview page, tooltip, hover text, text dialog and click action test classes through
 * one shared entry point.
 */
#include "ClickActionTest.h"
#include "HoverTextTest.h"
#include "PreviewPageTest.h"
#include "TextDialogTest.h"
#include "TooltipTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<PreviewPageTest, TooltipTest, HoverTextTest, TextDialogTest, ClickActionTest>(argc, argv);
}
