// Long work done ahead only at quiet moments: after the set quiet without a touch, never while
// something moves, one step per quiet moment.
#include "app/Utils/Navigation/QuietSteps.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quorva {
namespace {

using std::chrono::milliseconds;

// Time moves only when a test advances the manual queue, so the 2000 ms limit can be checked to
// the millisecond without real waiting.
class QuietStepsTest : public ::testing::Test {
protected:
    std::shared_ptr<platform::ManualQueue> main = std::make_shared<platform::ManualQueue>();
    bool moving = false;
    std::vector<std::string> ran;
    // Declared after the queue it is built with. The function reads the flag at each call, so a
    // test can start or stop the movement midway.
    QuietSteps steps{main, milliseconds(2000), [this] { return moving; }};

    void runTwoSteps() {
        steps.run({[this] { ran.push_back("first"); }, [this] { ran.push_back("second"); }});
    }
};

TEST_F(QuietStepsTest, EachStepWaitsForItsOwnQuiet) {
    runTwoSteps();
    main->advance(milliseconds(1999));
    EXPECT_TRUE(ran.empty());
    main->advance(milliseconds(1));
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    // The first step ran at 2000 ms, so the second is due at 4000 and not yet at 3999.
    main->advance(milliseconds(1999));
    EXPECT_EQ(ran.size(), 1u) << "the second step waits for a quiet of its own";
    main->advance(milliseconds(1));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(steps.isDone());
    // No check stays scheduled after the last step, so a finished run leaves the queue empty.
    EXPECT_EQ(main->pendingCount(), 0u);
}

TEST_F(QuietStepsTest, ATouchStartsTheQuietOver) {
    runTwoSteps();
    main->advance(milliseconds(1500));
    steps.noteInput();
    main->advance(milliseconds(1500));
    EXPECT_TRUE(ran.empty()) << "1.5 s after the touch";
    // At 3000 ms the touch of 1500 is only 1500 old. This second touch moves the due time to 5000.
    steps.noteInput();
    main->advance(milliseconds(1999));
    EXPECT_TRUE(ran.empty());
    main->advance(milliseconds(1));
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

TEST_F(QuietStepsTest, NothingRunsWhileSomethingMoves) {
    runTwoSteps();
    moving = true;
    main->advance(milliseconds(5000));
    EXPECT_TRUE(ran.empty());
    moving = false;
    // The quiet ran out during the movement, so the step follows within 100 ms of the stop instead
    // of waiting another 2000.
    main->advance(milliseconds(100));
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

TEST_F(QuietStepsTest, GoneBeforeItsCheck_NothingRuns) {
    auto owned = std::make_unique<QuietSteps>(main, milliseconds(10), nullptr);
    owned->run({[this] { ran.push_back("step"); }});
    // The check due at 10 ms is still pending here, and the queue outlives the object; advancing
    // to 50 passes that moment.
    owned.reset();
    main->advance(milliseconds(50));
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace quorva
