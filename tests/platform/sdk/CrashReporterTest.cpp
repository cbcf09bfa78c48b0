#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// A long run keeps the newest breadcrumbs and errors and forgets the oldest.
TEST(CrashReporterTest, KeepsOnlyTheLastThousandOfEach) {
    CrashReporter& reporter = CrashReporter::shared();
    reporter.reset();
    for (int i = 0; i < 2500; ++i) {
        reporter.log("crumb " + std::to_string(i));
        reporter.record(RecordedError{"Test.Domain", i, {}});
    }
    const auto crumbs = reporter.breadcrumbs();
    const auto errors = reporter.recordedErrors();
    ASSERT_EQ(crumbs.size(), 1000u);
    ASSERT_EQ(errors.size(), 1000u);
    EXPECT_EQ(crumbs.front(), "crumb 1500");
    EXPECT_EQ(crumbs.back(), "crumb 2499");
    EXPECT_EQ(errors.front().code, 1500);
    EXPECT_EQ(errors.back().code, 2499);
    reporter.reset();
}

}  // namespace
}  // namespace platform
