#include "ActivityLogTest.h"
#include "CanvasLayoutTest.h"
#include "CrashRecoveryTest.h"
#include "EditHistoryTest.h"
#include "ElementFlagsTest.h"
#include "MainWindowTest.h"
#include "SettingsFileTest.h"
#include "OpenTest.h"
#include "UndoTest.h"
#include "UnsavedWorkTest.h"
#include "StartupTest.h"
#include "SetCheckTest.h"
#include "SelectionViewsTest.h"
#include "PlayWindowTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<ActivityLogTest, CanvasLayoutTest, StartupTest, SettingsFileTest, MainWindowTest,
                          UnsavedWorkTest, UndoTest, OpenTest, CrashRecoveryTest, EditHistoryTest,
                          ElementFlagsTest, SetCheckTest, SelectionViewsTest, PlayWindowTest>(argc, argv);
}
