#include "ClickActionTest.h"
#include "HoverTextTest.h"
#include "PreviewPageTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<PreviewPageTest, HoverTextTest, ClickActionTest>(argc, argv);
}
