// Queries keep running on one thread while installations replace the file on another: each
// query sees the old file or the new one whole, and none fails.
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"

#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Feature/SplashScreen/DatabaseArchives.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace quorva {
namespace {

// Lets a reader thread repeat one query while the test's own thread installs two archives in turn.
// Both hold the same table with kRows rows but a different version number, so a query that mixed
// two files would show two versions or a wrong count. The reader records problems, versions and a
// query count under the mutex; the installing thread waits for that count to move before each
// swap, then clears the flag and joins the reader before the results are checked.
constexpr int kRows = 300;
constexpr int kInstallations = 12;

TEST(FetchDBInstallConcurrencyTest, Install_QueriesOnAnotherThreadSeeOneWholeFileAndNeverFail) {
    test::TemporaryDirectory container;
    test::InMemoryConfiguration stack;
    const auto containerPath = [&]() -> std::optional<std::string> { return container.path().string(); };
    SqliteDbManager manager(containerPath);
    // The manual queues are never run: this save() returns its result directly.
    const auto dataSource = std::make_shared<FetchOfferLocalDataSource>(
        manager, stack.configuration, containerPath,
        std::make_shared<platform::ManualQueue>(), std::make_shared<platform::ManualQueue>());
    const FetchDBLocalRequest request{platform::Url("http://127.0.0.1:9/files/sznt_mobile_offre.sqlite.zip"),
                                      "mobile_offre.sqlite", manager.offerDatabase()};
    const std::string archives[] = {
        test::zipBytes({{"sznt_mobile_offre.sqlite", test::versionedOfferDatabase(1, kRows)}}),
        test::zipBytes({{"sznt_mobile_offre.sqlite", test::versionedOfferDatabase(2, kRows)}}),
    };
    // Installed before the reader starts, so its first query already finds a database.
    ASSERT_TRUE(dataSource->save(request, archives[0]).isSuccess());

    std::mutex mutex;
    std::condition_variable progressed;
    std::uint64_t queries = 0;
    // Atomic because the reader tests it without the mutex, which guards the other shared values.
    std::atomic<bool> installing{true};
    std::vector<std::string> problems;
    std::set<std::int64_t> versionsSeen;

    std::thread reader([&] {
        while (installing.load()) {
            // One statement: every row must carry the same version, and all rows be there.
            std::set<std::int64_t> versions;
            int rows = 0;
            const auto result = SqliteDbManager::query(manager.offerDatabase(), SqliteDbManager::kOfferName,
                                                       "SELECT v FROM t", {}, [&](const SqliteRow& row) {
                                                           versions.insert(row.integer("v"));
                                                           ++rows;
                                                       });
            std::lock_guard lock(mutex);
            if (result.isFailure()) {
                problems.push_back("query failed: " + result.error().message);
            } else if (versions.size() != 1 || rows != kRows) {
                problems.push_back("mixed or partial file: " + std::to_string(versions.size()) + " versions, " +
                                   std::to_string(rows) + " rows");
            } else {
                versionsSeen.insert(*versions.begin());
            }
            // Counted after a bad query too, or the installing thread would wait in vain.
            ++queries;
            progressed.notify_all();
        }
    });

    std::vector<std::string> failedInstallations;
    for (int i = 0; i < kInstallations; ++i) {
        {
            // Each installation starts only once a query ran since the last one, so they interleave.
            std::unique_lock lock(mutex);
            // The wait releases the mutex so the reader can count; after 20 seconds without a
            // query the loop ends instead of hanging.
            const auto seen = queries;
            if (!progressed.wait_for(lock, std::chrono::seconds(20), [&] { return queries > seen; })) break;
        }
        // Alternates the archives: i = 0 installs version 2, i = 1 version 1, so each swap changes
        // what a query sees.
        const auto result = dataSource->save(request, archives[(i + 1) % 2]);
        if (result.isFailure()) failedInstallations.push_back(std::string(description(result.error())));
    }
    installing = false;
    // After the join the shared values are read without the mutex.
    reader.join();

    EXPECT_TRUE(failedInstallations.empty()) << failedInstallations.front();
    EXPECT_TRUE(problems.empty()) << problems.size() << " bad queries, first: " << problems.front();
    // Both versions must turn up; one alone would mean the reader stayed on the same file.
    EXPECT_EQ(versionsSeen, (std::set<std::int64_t>{1, 2}));
    EXPECT_GE(queries, static_cast<std::uint64_t>(kInstallations));
}

}  // namespace
}  // namespace quorva
