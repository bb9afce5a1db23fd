/*
 * Runs the import-side test classes through runTestClasses and returns its status.
 */
#include "DropImportTest.h"
#include "PictureImportTest.h"
#include "PropertyPanelTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<DropImportTest, PictureImportTest, PropertyPanelTest>(argc, argv);
}
