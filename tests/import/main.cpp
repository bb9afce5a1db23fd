#include "DropImportTest.h"
#include "PropertyPanelTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<DropImportTest, PropertyPanelTest>(argc, argv);
}
