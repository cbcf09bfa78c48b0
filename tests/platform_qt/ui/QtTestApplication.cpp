#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace platform::ui::testing {
namespace {

// Makes the program's one widget application before any test runs, whichever test
// comes first. It is never destroyed: Qt creates input devices on the first synthetic
// mouse event, after the application, and destroying the application at exit would
// then unregister them from a registry that is already gone.
class QtTestApplication : public ::testing::Environment {
public:
    void SetUp() override { ensureApplication(); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new QtTestApplication);

}  // namespace
}  // namespace platform::ui::testing
