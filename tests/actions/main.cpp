#include "ClickActionTest.h"
#include "HoverTextTest.h"
#include "PreviewPageTest.h"
#include "TooltipTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<PreviewPageTest, TooltipTest, HoverTextTest, ClickActionTest>(argc, argv);
}
