#include "ConfigFileTest.h"
#include "ConfigWriterTest.h"
#include "EndToEndTest.h"
#include "SaveFlowTest.h"
#include "SavingWindowTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<ConfigWriterTest, ConfigFileTest, SaveFlowTest, SavingWindowTest,
                          EndToEndTest>(argc, argv);
}
