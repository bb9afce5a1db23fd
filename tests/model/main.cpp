#include "AttributeBagTest.h"
#include "NumbersTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<AttributeBagTest, NumbersTest>(argc, argv);
}
