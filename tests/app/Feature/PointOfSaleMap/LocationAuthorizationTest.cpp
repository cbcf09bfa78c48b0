// The position setting read back, and the access that follows it: a callback only when a
// request finds a different status, and the position answered on the main queue.
#include "app/Feature/PointOfSaleMap/Data/LocationAuthorization.h"
#include "app/Feature/PointOfSaleMap/Data/PositionSetting.h"
#include "app/Feature/PointOfSaleMap/Data/UserLocationDataSource.h"

#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Follows the player's position from stored text to the two readers of the setting. One table
// checks which texts parse into coordinates. The second test then changes a single shared
// PositionSetting between calls: LocationAuthorization compares what it finds with the status it
// last reported, and UserLocationDataSource answers through a queue run by hand. The order of the
// calls matters there, since each expectation depends on the setting as it stood at that moment.
TEST(LocationAuthorizationTest, PositionTextsReadBack) {
    struct Case {
        const char* text;
        std::optional<GpsCoordinates> position;
    };
    // Spaces around the numbers are accepted. A missing half, trailing letters, "nan", a latitude
    // of 91 (the limit is 90) or a longitude of 181 (the limit is 180) gives no position at all,
    // not half of one.
    for (const Case& c : {Case{"48.8566,2.3522", GpsCoordinates{48.8566, 2.3522}}, Case{" -21.1 , 55.5 ", GpsCoordinates{-21.1, 55.5}},
                          Case{"48.8566", std::nullopt}, Case{"91,2", std::nullopt}, Case{"48,181", std::nullopt},
                          Case{"48.85x,2", std::nullopt}, Case{"nan,2", std::nullopt}, Case{"", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PositionSettingProtocol::parse(c.text), c.position);
    }
}

TEST(LocationAuthorizationTest, TheCallbackHearsOnlyRealChanges_ThePositionComesOnTheQueue) {
    test::TemporaryDirectory folder;
    auto defaults = std::make_shared<platform::KeyValueStore>(folder.path(), "test.defaults");
    auto setting = std::make_shared<PositionSetting>(defaults);
    LocationAuthorization authorization(setting, nullptr);
    std::vector<bool> heard;
    const auto listen = [&](bool allowed) { heard.push_back(allowed); };

    authorization.requestWhenInUse(listen);  // unknown, then refused: heard
    authorization.requestWhenInUse(listen);  // still refused: silent
    setting->setPosition(GpsCoordinates{48.8566, 2.3522});
    authorization.requestWhenInUse(listen);  // now allowed: heard
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(authorization.isAllowed());

    auto queue = std::make_shared<platform::ManualQueue>();
    UserLocationDataSource source(setting, nullptr, queue);
    std::vector<UserLocationResult> answers;
    source.getUserLocation([&](UserLocationResult r) { answers.push_back(r); });
    // Changed while the first answer still waits on the queue. That answer must keep the
    // coordinates, which shows that the position is read at the time of the call and only
    // delivered later.
    setting->setPosition(std::nullopt);
    source.getUserLocation([&](UserLocationResult r) { answers.push_back(r); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    queue->runUntilIdle();
    EXPECT_EQ(answers, (std::vector<UserLocationResult>{GpsCoordinates{48.8566, 2.3522}, UserLocationError::denied}));
}

}  // namespace
}  // namespace quorva
