/*
 * Builds the io test executable: main hands argc and argv to runTestClasses, with the twelve io
 * test classes as template arguments.
 */
#include "ActivityLogTest.h"
#include "ClipboardTest.h"
#include "ConfigFileTest.h"
#include "ConfigWriterTest.h"
#include "GuiNameCheckTest.h"
#include "RegularFileTest.h"
#include "ResolvedPathTest.h"
#include "SavedSetReaderTest.h"
#include "SetCheckTest.h"
#include "SplicedFileTest.h"
#include "Yaml11ScalarTest.h"
#include "YamlTreeTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    // A new test class needs its header included above and its name added to this list.
    return runTestClasses<RegularFileTest, ConfigFileTest, ConfigWriterTest, GuiNameCheckTest,
                          SavedSetReaderTest, SplicedFileTest, Yaml11ScalarTest, ActivityLogTest,
                          SetCheckTest, ClipboardTest, ResolvedPathTest,
                          YamlTreeTest>(argc, argv);
}
