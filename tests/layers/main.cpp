#include "CopyTest.h"
#include "KindConversionTest.h"
#include "LayersPanelTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<LayersPanelTest, KindConversionTest, CopyTest>(argc, argv);
}
