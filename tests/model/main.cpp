/*
 * Builds the model test executable, passing nine test classes to runTestClasses; RegularFileTest
 * and ResolvedPathTest also run in the io executable.
 */
#include "AttributeBagTest.h"
#include "CompositionTest.h"
#include "DocumentTest.h"
#include "NumbersTest.h"
#include "SelectionEditsTest.h"
#include "OrderChangeTest.h"
#include "RegularFileTest.h"
#include "ResolvedPathTest.h"
#include "TextSizingTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<AttributeBagTest, NumbersTest, TextSizingTest, CompositionTest,
                          SelectionEditsTest, OrderChangeTest, DocumentTest,
                          RegularFileTest, ResolvedPathTest>(argc, argv);
}
