/*
 * Runs the four remote test classes in one test program.
 */
#include "HttpClientTest.h"
#include "NoticeDecoderTest.h"
#include "NoticeViewTest.h"
#include "RemoteNoticesTest.h"
#include "support/TestMain.h"

int main(int argc, char *argv[])
{
    return runTestClasses<HttpClientTest, NoticeDecoderTest, NoticeViewTest, RemoteNoticesTest>(argc, argv);
}
