#include "HoverTextTest.h"
#include "PreviewPageTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<PreviewPageTest, HoverTextTest>(argc, argv);
}
