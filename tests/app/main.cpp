#include "ActivityLogTest.h"
#include "CanvasLayoutTest.h"
#include "EditHistoryTest.h"
#include "MainWindowTest.h"
#include "SettingsFileTest.h"
#include "UnsavedWorkTest.h"
#include "StartupTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<ActivityLogTest, CanvasLayoutTest, StartupTest, SettingsFileTest, MainWindowTest, UnsavedWorkTest,
                          EditHistoryTest>(argc, argv);
}
