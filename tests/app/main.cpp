/*
 * Builds one test executable from the application-level test classes. runTestClasses takes the
 * classes as template arguments and the command-line arguments as parameters. main returns its
 * result as the process exit code, so a failure in any class shows in that code.
 */
#include "CrashRecoveryTest.h"
#include "DropImportTest.h"
#include "EditHistoryTest.h"
#include "ElementFlagsTest.h"
#include "EndToEndTest.h"
#include "HandEditedSetTest.h"
#include "KeyboardTest.h"
#include "LayerOrderTest.h"
#include "MainWindowTest.h"
#include "OpenTest.h"
#include "PasteTest.h"
#include "PlayWindowTest.h"
#include "SaveFlowTest.h"
#include "SelectionViewsTest.h"
#include "SettingsFileTest.h"
#include "StartupTest.h"
#include "UndoTest.h"
#include "UnsavedWorkTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<MainWindowTest, StartupTest, SettingsFileTest, UnsavedWorkTest, UndoTest, OpenTest,
                          CrashRecoveryTest, EditHistoryTest, ElementFlagsTest, SelectionViewsTest,
                          PlayWindowTest, DropImportTest, KeyboardTest, PasteTest, SaveFlowTest, EndToEndTest,
                          HandEditedSetTest, LayerOrderTest>(argc, argv);
}
