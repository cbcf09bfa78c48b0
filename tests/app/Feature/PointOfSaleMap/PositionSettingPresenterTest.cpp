// The position page's presenter: what a save keeps, what it refuses, and the desktop's service.
#include "app/Feature/PointOfSaleMap/Presentation/PositionSettingPresenter.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The fields are public so that a test can seed them before a save and read them afterwards
// without going through the presenter.
class InMemoryPositionSetting final : public PositionSettingProtocol {
public:
    std::optional<GpsCoordinates> position() const override { return stored; }
    void setPosition(const std::optional<GpsCoordinates>& position) override { stored = position; }
    bool usesDeviceLocation() const override { return device; }
    void setUsesDeviceLocation(bool uses) override { device = uses; }

    std::optional<GpsCoordinates> stored;
    bool device = false;
};

class RecordingPositionSettingView final : public PositionSettingViewProtocol {
public:
    void show(const PositionSettingUIModel& model) override { shown.push_back(model); }
    void close() override { ++closes; }
    std::vector<PositionSettingUIModel> shown;
    int closes = 0;
};

TEST(PositionSettingPresenterTest, EachSave) {
    const GpsCoordinates lyon{45.764, 4.8357};
    struct Case {
        const char* name;
        bool deviceAvailable;
        std::string text;
        bool useDevice;
        std::optional<GpsCoordinates> stored;
        bool device;
        bool closed;
    };
    // The two refused rows expect the device flag to stay true although they pass useDevice as
    // false: a refusal leaves both stored values alone. In the last row the request for the
    // service is ignored because there is none, so the text is saved and the flag ends false.
    const std::vector<Case> cases{
        {"a position", false, " 48.8566 , 2.3522", false, GpsCoordinates{48.8566, 2.3522}, false, true},
        {"not a position: refused, the old one kept", false, "48,85 ; 2", false, lyon, true, false},
        {"out of range", false, "91, 2", false, lyon, true, false},
        {"the desktop's service", true, "", true, lyon, true, true},
        {"the service asked where there is none: the text counts", false, "45.764, 4.8357", true, lyon, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto setting = std::make_shared<InMemoryPositionSetting>();
        setting->stored = lyon;
        // Starting from true tells the two outcomes apart: an accepted text turns the flag off, a
        // refused one leaves it on.
        setting->device = true;
        PositionSettingPresenter presenter(setting, c.deviceAvailable);
        auto view = std::make_shared<RecordingPositionSettingView>();
        presenter.setView(view);
        presenter.viewWillAppear();
        presenter.save(c.text, c.useDevice);
        EXPECT_EQ(setting->stored, c.stored);
        EXPECT_EQ(setting->device, c.device);
        EXPECT_EQ(view->closes, c.closed ? 1 : 0);
        ASSERT_FALSE(view->shown.empty());
        // The first model comes from viewWillAppear, before the save. Its first flag says the
        // service is in use, its second that it exists; a stored true still shows as off where
        // there is no service.
        EXPECT_EQ(view->shown.front(), (PositionSettingUIModel{"45.764, 4.8357", c.deviceAvailable, c.deviceAvailable, false}));
        // A refused save keeps the page open and shows the model again with its invalid flag set.
        if (!c.closed) {
            EXPECT_TRUE(view->shown.back().invalid);
        }
    }
}

TEST(PositionSettingPresenterTest, ClearForgetsBoth) {
    auto setting = std::make_shared<InMemoryPositionSetting>();
    setting->stored = GpsCoordinates{48.8566, 2.3522};
    setting->device = true;
    PositionSettingPresenter presenter(setting, true);
    auto view = std::make_shared<RecordingPositionSettingView>();
    presenter.setView(view);
    // There is no viewWillAppear here, so the single model expected below is the one that clear()
    // itself shows.
    presenter.clear();
    EXPECT_EQ(setting->stored, std::nullopt);
    EXPECT_FALSE(setting->device);
    EXPECT_EQ(view->shown, (std::vector<PositionSettingUIModel>{{"", false, true, false}}));
}

}  // namespace
}  // namespace quorva
