/*
 * Runs the seven document test classes named below through runTestClasses, passing on the command
 * line, and returns its result as the process exit status.
 */
#include "AttributeBagTest.h"
#include "CompositionTest.h"
#include "DocumentTest.h"
#include "NumbersTest.h"
#include "OrderChangeTest.h"
#include "SelectionEditsTest.h"
#include "TextSizingTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<AttributeBagTest, CompositionTest, DocumentTest, NumbersTest, OrderChangeTest,
                          SelectionEditsTest, TextSizingTest>(argc, argv);
}
