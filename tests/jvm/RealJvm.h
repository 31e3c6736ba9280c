#pragma once

#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"

/// A real JVM under -Xcheck:jni, of which a process can have only one, with liblumiq.so loaded by the app's class
/// loader as on a phone. The JVM's own warnings fail the test.
class RealJvm : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    LogCapture log;
};
