/*
 * Checks a switch that shows its state by playing segments of a Lottie animation. The fixture
 * places one switch on a parent widget, records the state seen at each valueChanged signal, and
 * moves playback by hand with advance(), so progress can be checked exactly. User presses toggle
 * the switch, send the event and play a segment, while changes from code send none and may jump or
 * play. The progress expected after an action depends on the configured segments, either the
 * default ones or those set by useFavoriteSegments().
 */
#include "app/Utils/Views/ZNTAnimatedSwitch.h"

#include "app/Utils/Loaders/LottieAnimationView.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Animations.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// About 0.643: the progress where the favourite's on segment ends and its off segment begins.
constexpr double kRest = 36.0 / 56.0;

class ZNTAnimatedSwitchTest : public ::testing::Test {
protected:
    ZNTAnimatedSwitchTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(false);
        screen.resize(200, 120);
        toggle = new ZNTAnimatedSwitch(R::hostingBundle().pathForResource("favorite_event", "json"), &screen);
        toggle->setGeometry(20, 20, 40, 40);
        // Reads isOn() inside the signal handler, so the recorded values also prove that the state
        // changes before the signal is sent.
        QObject::connect(toggle, &ZNTAnimatedSwitch::valueChanged, [this] { events.push_back(toggle->isOn()); });
    }

    // The favourite toggle of the event information view.
    void useFavoriteSegments() {
        // On plays from 0 to kRest and off from kRest to 1. Both run forwards, and the end of one
        // is the start of the other.
        toggle->setProgressForState(0, kRest, true);
        toggle->setProgressForState(kRest, 1, false);
    }
    LottieAnimationView& player() const { return *toggle->animationView(); }
    // Advancing by the whole animation's frame count is enough to finish a segment, since a
    // segment is at most that long.
    void finishPlay() const { player().advance(player().totalFrames()); }

    // Declared before screen, because the application must exist when the first widget is
    // constructed.
    const bool m_application = (ZNTDesignSystem::testing::ensureApplication(), true);
    QWidget screen;
    ZNTAnimatedSwitch* toggle = nullptr;
    // The state each value change found.
    std::vector<bool> events;
};

TEST_F(ZNTAnimatedSwitchTest, Walk_APressEndingInsideToggles_OneEndingOutsideLeavesItAsItWas) {
    useFavoriteSegments();
    screen.show();
    // With no frames loaded, the progress checks that follow would say nothing about the segments.
    ASSERT_GT(player().totalFrames(), 0u) << "the favourite animation loads";

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_TRUE(player().isAnimationPlaying()) << "the on segment plays";
    EXPECT_DOUBLE_EQ(player().currentProgress(), 0);
    finishPlay();
    EXPECT_NEAR(player().currentProgress(), kRest, 1e-9);

    struct Drag {
        const char* name;
        QPoint releaseAt;
        bool toggles;
    };
    // Points are in the coordinates of the switch, which is 40 by 40: (70, 10) and (-100, 150) are
    // outside it, (30, 30) is inside.
    const Drag drags[] = {
        {"released beside the switch", QPoint(70, 10), false},
        {"released far away", QPoint(-100, 150), false},
        {"dragged out and back in", QPoint(30, 30), true},
    };
    // The click above has already turned the switch on.
    bool expected = true;
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.name);
        const std::size_t before = events.size();
        QTest::mousePress(toggle, Qt::LeftButton, {}, QPoint(20, 20));
        // The pointer leaves the switch in all three drags, so only the place of release decides
        // the outcome.
        QTest::mouseMove(toggle, QPoint(70, 10));
        QTest::mouseMove(toggle, drag.releaseAt);
        QTest::mouseRelease(toggle, Qt::LeftButton, {}, drag.releaseAt);
        if (drag.toggles) expected = !expected;
        EXPECT_EQ(toggle->isOn(), expected);
        EXPECT_EQ(events.size(), before + (drag.toggles ? 1 : 0));
    }
    // One entry from the click and one from the last drag; the two cancelled presses added none.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_NEAR(player().currentProgress(), kRest, 1e-9) << "the off segment starts where the on one rests";
    finishPlay();
    EXPECT_DOUBLE_EQ(player().currentProgress(), 1);
    EXPECT_EQ(toggle->accessibilityValue().toStdString(), R::string::localizable::off());
}

TEST_F(ZNTAnimatedSwitchTest, DefaultSegments_OnPlaysForwards_OffPlaysBackwards) {
    screen.show();
    EXPECT_DOUBLE_EQ(player().currentProgress(), 0) << "created off, at the off resting frame";
    EXPECT_EQ(toggle->accessibilityValue().toStdString(), R::string::localizable::off());
    QTest::mouseClick(toggle, Qt::LeftButton);
    // Half of the frames should bring a full-length segment to about 0.5; the wide bounds leave
    // room for rounding.
    player().advance(player().totalFrames() / 2);
    EXPECT_GT(player().currentProgress(), 0.3);
    EXPECT_LT(player().currentProgress(), 0.7);
    finishPlay();
    EXPECT_DOUBLE_EQ(player().currentProgress(), 1);
    EXPECT_EQ(toggle->accessibilityValue().toStdString(), R::string::localizable::on());

    // Toggled again mid-play: the new segment starts from its own beginning.
    QTest::mouseClick(toggle, Qt::LeftButton);
    // Off plays backwards from 1, so a few frames are enough to bring the progress below 1.
    player().advance(10);
    const double midOff = player().currentProgress();
    EXPECT_LT(midOff, 1);
    QTest::mouseClick(toggle, Qt::LeftButton);
    // Back to 0, the start of the on segment, and not onwards from midOff.
    EXPECT_DOUBLE_EQ(player().currentProgress(), 0);
    EXPECT_EQ(events, (std::vector<bool>{true, false, true}));
}

TEST_F(ZNTAnimatedSwitchTest, ChangesFromCode_SendNoEvent_AndTheSameValueChangesNothing) {
    useFavoriteSegments();
    // The switch is off, so configuring its segment also moves the resting frame, from the default
    // 0 to 1.
    EXPECT_DOUBLE_EQ(player().currentProgress(), 1) << "the off segment rests on the last frame";

    toggle->setIsOn(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FALSE(player().isAnimationPlaying()) << "the property jumps";
    EXPECT_NEAR(player().currentProgress(), kRest, 1e-9);
    EXPECT_EQ(toggle->accessibilityValue().toStdString(), R::string::localizable::on());

    const double elsewhere = 7.0 / 56.0;  // a frame no state rests on
    // Parks the player at 0.125, so a jump or a replay caused by the calls below would show up as
    // a changed progress.
    player().setCurrentProgress(elsewhere);
    toggle->setIsOn(true);
    toggle->setIsOn(true, true);
    EXPECT_FALSE(player().isAnimationPlaying());
    EXPECT_NEAR(player().currentProgress(), elsewhere, 1e-9) << "the same value neither jumps nor plays";

    toggle->setOn(true, true);
    EXPECT_TRUE(player().isAnimationPlaying()) << "setOn replays the segment of the current state";
    EXPECT_DOUBLE_EQ(player().currentProgress(), 0);

    toggle->setIsOn(false, true);
    EXPECT_FALSE(toggle->isOn());
    // The on replay had only just started at 0, yet the off segment begins at its own start,
    // kRest.
    EXPECT_NEAR(player().currentProgress(), kRest, 1e-9);
    finishPlay();
    EXPECT_DOUBLE_EQ(player().currentProgress(), 1);

    // A new animation plays the current state's segment at once.
    toggle->setAnimation(R::hostingBundle().pathForResource("dark_favorite_event", "json"));
    // The switch is off at this point, so the segment that plays begins at kRest.
    EXPECT_TRUE(player().isAnimationPlaying());
    EXPECT_NEAR(player().currentProgress(), kRest, 1e-9);
    // Covers the whole test: none of the setters above, animated or not, sent valueChanged.
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace quorva
