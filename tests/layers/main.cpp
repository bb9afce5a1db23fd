/*
 * Builds the layers test executable, handing seven test classes and the command-line arguments to
 * runTestClasses.
 */
#include "ClipboardTest.h"
#include "CopyTest.h"
#include "DeleteTest.h"
#include "KindConversionTest.h"
#include "LayersPanelTest.h"
#include "PasteTest.h"
#include "TextTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<LayersPanelTest, KindConversionTest, CopyTest, TextTest, DeleteTest,
                          ClipboardTest, PasteTest>(argc, argv);
}
