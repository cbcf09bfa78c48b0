/*
 * Checks that reload requests are held back per widget kind: a request waits 500 ms, and a newer
 * one for the same kind starts the wait again. The repository works on a manual queue whose time
 * moves when the test advances it, so nothing really sleeps. A recording center keeps the
 * identifiers it is told to reload, in order.
 */
#include "widgetshared/WidgetReloadRepository.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace ZNTWidgetCommon {
namespace {

using namespace std::chrono_literals;

class RecordingWidgetCenter final : public platform::WidgetCenterProtocol {
public:
    void reloadTimelines(const std::string& kind) override { reloads.push_back(kind); }
    platform::Result<std::vector<std::string>, std::string> currentConfigurations() const override {
        return platform::ok(std::vector<std::string>{});
    }
    std::vector<std::string> reloads;
};

struct Fixture {
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<RecordingWidgetCenter> center = std::make_shared<RecordingWidgetCenter>();
    WidgetReloadRepository repository{center, queue};
};

TEST(WidgetReloadRepository, ABurstOfRequests_ReloadsItsKindOnceHalfASecondAfterTheLast) {
    Fixture fixture;
    for (int i = 0; i < 10; ++i) {
        // The first request goes out at 0 ms and nine steps of 30 ms follow, so the tenth falls at
        // 270 ms.
        if (i > 0) fixture.queue->advance(30ms);
        fixture.repository.reload(WidgetKind::smallQrCodes);
    }
    // Asked at the same instant as the last small request, so both fall due at 270 + 500 = 770 ms,
    // the small one first.
    fixture.repository.reload(WidgetKind::largeTopEvents);
    // 470 ms after the last small request: not yet.
    fixture.queue->advance(470ms);
    EXPECT_TRUE(fixture.center->reloads.empty());
    fixture.queue->advance(30ms);
    EXPECT_EQ(fixture.center->reloads, (std::vector<std::string>{kindIdentifier(WidgetKind::smallQrCodes),
                                                                 kindIdentifier(WidgetKind::largeTopEvents)}));
    // Nothing more once the burst is over.
    fixture.queue->advance(2s);
    EXPECT_EQ(fixture.center->reloads.size(), 2u);
}

TEST(WidgetReloadRepository, RequestsApartMoreThanTheWait_ReloadEachTime) {
    Fixture fixture;
    fixture.repository.reload(WidgetKind::mediumQuickAccess);
    // 600 ms is past the 500 ms wait, so the first reload has already gone out and the second
    // request cannot merge with it.
    fixture.queue->advance(600ms);
    fixture.repository.reload(WidgetKind::mediumQuickAccess);
    fixture.queue->advance(600ms);
    EXPECT_EQ(fixture.center->reloads, std::vector<std::string>(2, kindIdentifier(WidgetKind::mediumQuickAccess)));
}

}  // namespace
}  // namespace ZNTWidgetCommon
