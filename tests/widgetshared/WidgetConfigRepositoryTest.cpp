/*
 * Exercises the stored top-events address: what is read before and after a write, and which widget
 * reloads a write sets off. The tests build a Fixture whose key-value store lives in a temporary
 * folder and whose reload double records the kinds in call order. The repository gets its store
 * through a callback, so a test can take the store away after construction.
 */
#include "widgetshared/WidgetConfigRepository.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZNTWidgetCommon {
namespace {

class RecordingReloads final : public WidgetReloadRepositoryProtocol {
public:
    void reload(WidgetKind kind) override { kinds.push_back(kind); }
    std::vector<WidgetKind> kinds;
};

constexpr const char* kDefault = "http://127.0.0.1:8080/service-sport-zentrova-bff/v1/top-events";

struct Fixture {
    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // store and outlasts the repository.
    quorva::test::TemporaryDirectory folder;
    std::shared_ptr<platform::KeyValueStore> suite = std::make_shared<platform::KeyValueStore>(folder.path(), "group");
    std::shared_ptr<RecordingReloads> reloads = std::make_shared<RecordingReloads>();
    bool hasSuite = true;
    // The lambda reads hasSuite at each call, so clearing the flag later makes the store come back
    // null. It captures this, so a Fixture has to stay where it was built.
    WidgetConfigRepository repository{reloads, [this] { return hasSuite ? suite : nullptr; }, "http://127.0.0.1:8080/"};
};

TEST(WidgetConfigRepository, ReadsTheDefaultOnTheBackendHostUntilAnAddressIsStored) {
    Fixture fixture;
    EXPECT_EQ(fixture.repository.topEventsUrlString(), kDefault);
    // This host has no trailing slash while the fixture's has one; both must give a single slash
    // before the path.
    EXPECT_EQ(WidgetConfigRepository::defaultTopEventsUrl("https://b.example"),
              "https://b.example/service-sport-zentrova-bff/v1/top-events");
    fixture.suite->setString("fr.krx.quorvasport.topEventsUrlString", "https://a.example/top");
    EXPECT_EQ(fixture.repository.topEventsUrlString(), "https://a.example/top");
}

TEST(WidgetConfigRepository, ANewAddressIsStoredAndReloadsLargeThenMedium_TheSameOneNothing) {
    Fixture fixture;
    fixture.repository.setTopEventsUrlString("https://a.example/top");
    EXPECT_EQ(fixture.suite->string("fr.krx.quorvasport.topEventsUrlString"), "https://a.example/top");
    EXPECT_EQ(fixture.reloads->kinds, (std::vector<WidgetKind>{WidgetKind::largeTopEvents, WidgetKind::mediumQuickAccess}));

    fixture.repository.setTopEventsUrlString("https://a.example/top");
    EXPECT_EQ(fixture.reloads->kinds.size(), 2u);
    // The default itself is no change either.
    Fixture fresh;
    fresh.repository.setTopEventsUrlString(kDefault);
    EXPECT_TRUE(fresh.reloads->kinds.empty());
    EXPECT_EQ(fresh.suite->string("fr.krx.quorvasport.topEventsUrlString"), std::nullopt);
}

TEST(WidgetConfigRepository, WithoutSharedPreferences_NothingIsStoredButTheWidgetsStillReload) {
    Fixture fixture;
    fixture.hasSuite = false;
    fixture.repository.setTopEventsUrlString("https://a.example/top");
    EXPECT_EQ(fixture.repository.topEventsUrlString(), kDefault);
    EXPECT_EQ(fixture.reloads->kinds.size(), 2u);
}

}  // namespace
}  // namespace ZNTWidgetCommon
