// The appearance choice: its stored form, the shared use case's announcements and the settings
// screen's presenter.
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/Menu/Data/DarkModeRepository.h"
#include "app/Feature/Menu/Data/DarkModeTrackingRepository.h"
#include "app/Feature/Menu/Domain/DarkModeTrackingUseCase.h"
#include "app/Feature/Menu/Domain/DarkModeUseCase.h"
#include "app/Feature/Menu/Presentation/DarkModeSettingsPresenter.h"

#include "platform/storage/KeyValueStore.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using Click = test::RecordingAnalyticsDataSource::Click;

// Keeps each selection in order, so the tests can tell a view that was told again from one that
// was left alone.
class RecordingDarkModeView final : public DarkModeSettingsViewProtocol {
public:
    void select(DarkModeSetting mode) override { selected.push_back(mode); }
    std::vector<DarkModeSetting> selected;
};

// Runs the real chain from a preferences store on disk up to the presenter; only the analytics and
// the view are recorders. Tests write to the defaults directly to set a starting choice without
// passing through the use case.
struct DarkMode {
    DarkMode() {
        presenter.setView(view);
        observation = useCase->observeRawMode([this](std::int64_t raw) { announced.push_back(raw); });
    }

    // First member, so it exists before the store is given a path inside it and is destroyed after
    // the members that use that store.
    test::TemporaryDirectory directory;
    std::shared_ptr<UserDefaultsDataSource> defaults = std::make_shared<UserDefaultsDataSource>(
        std::make_shared<platform::KeyValueStore>(directory / "prefs", "standard"));
    std::shared_ptr<DarkModeUseCase> useCase =
        std::make_shared<DarkModeUseCase>(std::make_shared<DarkModeRepository>(defaults));
    std::shared_ptr<test::RecordingAnalyticsDataSource> analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    DarkModeSettingsPresenter presenter{useCase, std::make_shared<DarkModeTrackingUseCase>(std::make_shared<DarkModeTrackingRepository>(analytics))};
    std::shared_ptr<RecordingDarkModeView> view = std::make_shared<RecordingDarkModeView>();
    std::vector<std::int64_t> announced;
    // Declared after the list its callback fills, so it is destroyed first and the callback does
    // not outlive that list.
    platform::Cancellable observation;
};

// 0, 1 and 2 are automatic, dark and light. Anything outside that range, here 3 and -1, reads as
// automatic, and rawMode then gives 0 and not the stored number.
TEST(DarkModeSettingTest, StoredValuesReadAsTheirSettingAndAnythingElseFollowsTheSystem) {
    const std::vector<std::pair<std::int64_t, DarkModeSetting>> cases{{0, DarkModeSetting::automatic},
                                                                      {1, DarkModeSetting::dark},
                                                                      {2, DarkModeSetting::light},
                                                                      {3, DarkModeSetting::automatic},
                                                                      {-1, DarkModeSetting::automatic}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        DarkMode mode;
        mode.defaults->set(stored, "darkModeSetting");
        EXPECT_EQ(mode.useCase->darkModeRepository().getDarkModeSetting(), expected);
        EXPECT_EQ(mode.useCase->rawMode(), rawValue(expected));
    }
    // A missing key gives the same result as a stored 0. It needs a fresh fixture, as the ones in
    // the loop have all had a value written.
    DarkMode nothingStored;
    EXPECT_EQ(nothingStored.useCase->darkModeRepository().getDarkModeSetting(), DarkModeSetting::automatic);
}

// Appearing only reads the choice: it is shown and the screen is tracked, but observers hear
// nothing, because nothing has changed.
TEST(DarkModeSettingsPresenterTest, AppearingSelectsTheStoredChoiceAndSendsTheScreen) {
    DarkMode mode;
    mode.defaults->set(std::int64_t{1}, "darkModeSetting");
    mode.presenter.viewWillAppear();
    EXPECT_EQ(mode.view->selected, std::vector<DarkModeSetting>{DarkModeSetting::dark});
    ASSERT_EQ(mode.analytics->screens.size(), 1u);
    EXPECT_EQ(mode.analytics->screens[0].name, "mode_sombre");
    EXPECT_EQ(mode.analytics->screens[0].level2, 5);
    EXPECT_TRUE(mode.announced.empty());
}

// Dark is stored first, so the first pick, dark, changes nothing and sends no click. Light then
// announces 2 and automatic announces 0, which leaves exactly {2, 0} at the end.
TEST(DarkModeSettingsPresenterTest, APickIsStoredAnnouncedShownAndTracked_TheSamePickDoesNothing) {
    const std::vector<std::pair<DarkModeSetting, const char*>> picks{
        {DarkModeSetting::dark, "mode_sombre"}, {DarkModeSetting::light, "mode_clair"}, {DarkModeSetting::automatic, "automatique"}};
    DarkMode mode;
    mode.defaults->set(std::int64_t{1}, "darkModeSetting");
    for (const auto& [pick, clickName] : picks) {
        SCOPED_TRACE(clickName);
        const auto before = mode.analytics->clicks.size();
        // Read before didSelect, since the pick overwrites the stored setting and every pick would
        // look the same afterwards.
        const bool same = mode.useCase->darkModeRepository().getDarkModeSetting() == pick;
        mode.presenter.didSelect(pick);
        if (same) {
            EXPECT_EQ(mode.analytics->clicks.size(), before);
            continue;
        }
        EXPECT_EQ(mode.defaults->integerForKey("darkModeSetting"), rawValue(pick));
        EXPECT_EQ(mode.announced.back(), rawValue(pick));
        EXPECT_EQ(mode.view->selected.back(), pick);
        EXPECT_EQ(mode.analytics->clicks.back(), (Click{{"mode_sombre"}, 7, clickName}));
    }
    // Checks the whole list, because the back() checks in the loop would not notice a duplicate
    // announcement or one made for the repeated pick.
    EXPECT_EQ(mode.announced, (std::vector<std::int64_t>{2, 0}));

    // Without a view the choice still applies.
    mode.presenter.setView({});
    // The stored choice is automatic by now, so dark is a real change and 1 is announced. The
    // removed view still has automatic as its last selection, which shows that it was not called.
    mode.presenter.didSelect(DarkModeSetting::dark);
    EXPECT_EQ(mode.announced.back(), 1);
    EXPECT_EQ(mode.view->selected.back(), DarkModeSetting::automatic);
}

}  // namespace
}  // namespace quorva
