// A Qt test program's shared application goes at the end of the run, while every static is still
// there: the web engine stops its threads with it (left running into the exit, its compositor
// thread now and then crashed the process after the tests had passed).
#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

namespace {

class ApplicationTeardown final : public ::testing::Environment {
public:
    void TearDown() override { delete QCoreApplication::instance(); }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new ApplicationTeardown);

}  // namespace
