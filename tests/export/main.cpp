#include "ConfigWriterTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<ConfigWriterTest>(argc, argv);
}
