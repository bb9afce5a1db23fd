/*
 * Runs the export-side test classes in one process: runTestClasses receives the command line, and
 * its returned status becomes the exit code.
 */
#include "ConfigFileTest.h"
#include "ConfigWriterTest.h"
#include "EndToEndTest.h"
#include "GuiNameCheckTest.h"
#include "HandEditedSetTest.h"
#include "LayerOrderTest.h"
#include "SaveFlowTest.h"
#include "SavedSetReaderTest.h"
#include "SavingWindowTest.h"
#include "SplicedFileTest.h"
#include "Yaml11ScalarTest.h"
#include "YamlTreeTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    // The classes are given as template arguments, so a test class left out of this list is never
    // run by this binary.
    return runTestClasses<ConfigWriterTest, ConfigFileTest, GuiNameCheckTest, SaveFlowTest, SavingWindowTest,
                          EndToEndTest, SavedSetReaderTest, LayerOrderTest, Yaml11ScalarTest,
                          SplicedFileTest, HandEditedSetTest, YamlTreeTest>(argc, argv);
}
