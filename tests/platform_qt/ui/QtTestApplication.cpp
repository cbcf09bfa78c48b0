#include "tests/platform_qt/ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace platform::ui::testing {
namespace {

// Makes the program's one widget application before any test runs, whichever test
// comes first.
class QtTestApplication : public ::testing::Environment {
public:
    void SetUp() override { ensureApplication(); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new QtTestApplication);

}  // namespace
}  // namespace platform::ui::testing
