/*
 * Checks that a module is loaded a single time, whether the queued worker job or the first get()
 * comes first. The manual queue runs nothing until told to, which lets each test choose that
 * order.
 */
#include "platform/core/ModulePreload.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads a module file that does not exist: the loader's answer is real, its error names the
// file, and each load is counted.
struct CountedLoad {
    int loads = 0;
    // The loader captures this, so the struct must stay where it was built while preload can still
    // run.
    platform::ModulePreload preload{[this] {
        ++loads;
        return platform::ModuleLoader::load("libquorva_no_such_module.so", "entry");
    }};
};

TEST(ModulePreloadTest, TheWorkerLoadsTheModuleOnceBeforeItIsNeeded) {
    CountedLoad counted;
    platform::ManualQueue worker;
    counted.preload.start(worker);
    // A repeated start adds no second job, so one is pending below.
    counted.preload.start(worker);
    EXPECT_EQ(counted.loads, 0);
    EXPECT_EQ(worker.pendingCount(), 1u);

    worker.runUntilIdle();
    EXPECT_EQ(counted.loads, 1);
    const platform::ModuleLoader& module = counted.preload.get();
    EXPECT_EQ(counted.loads, 1);
    EXPECT_FALSE(module.isLoaded());
    EXPECT_NE(module.error().find("libquorva_no_such_module.so"), std::string::npos);
}

TEST(ModulePreloadTest, NeededBeforeTheWorkerGotToItItLoadsThereAndTheWorkerDoesNothing) {
    CountedLoad counted;
    platform::ManualQueue worker;
    counted.preload.start(worker);

    EXPECT_FALSE(counted.preload.get().isLoaded());
    EXPECT_EQ(counted.loads, 1);
    // The job queued earlier still runs here, but finds the load already done.
    worker.runUntilIdle();
    EXPECT_EQ(counted.loads, 1);
    // Once loaded, start has nothing left to queue.
    counted.preload.start(worker);
    EXPECT_EQ(worker.pendingCount(), 0u);
}

TEST(ModulePreloadTest, NeverStartedItLoadsAtItsFirstUse) {
    CountedLoad counted;
    counted.preload.get();
    counted.preload.get();
    EXPECT_EQ(counted.loads, 1);
}

}  // namespace
