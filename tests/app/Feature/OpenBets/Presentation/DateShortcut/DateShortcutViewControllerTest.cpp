// The date-shortcut bar offscreen: what each day shows, which taps reach the owner, and the
// selected day brought to the left edge.
#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutCollectionViewCell.h"
#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutViewController.h"

#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Animations.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The number serves as both the date, that many days after the default one, and the label, so
// day(14, true) can be found by the text "14". The flags go into the model in the other order,
// selected before enabled.
DateShortcutUIModel day(int number, bool isEnabled, bool isSelected = false) {
    return {isSelected, isEnabled, platform::Date{} + std::chrono::hours(24 * number), "LUN", std::to_string(number), "DÉC"};
}

// One tap as the owner was told of it. The size stands for the list that came with it, which is
// enough to see that the whole list was passed.
struct Selection {
    DateShortcutUIModel model;
    std::size_t index;
    std::size_t count;
    // Lets whole vectors of taps be compared in one expectation, order included.
    bool operator==(const Selection&) const = default;
};

class Owner final : public DateShortcutViewControllerDelegate {
public:
    void didSelectDateShortcut(const DateShortcutUIModel& model, std::size_t index,
                               const std::vector<DateShortcutUIModel>& dates) override {
        selections.push_back({model, index, dates.size()});
    }
    std::vector<Selection> selections;
};

class DateShortcutViewControllerTest : public ::testing::Test {
protected:
    // The fonts and the appearance are set before the bar is built and shown. Animations are a
    // process-wide switch, turned off here so that a scroll offset can be read straight after the
    // call that changes it.
    DateShortcutViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(false);
        m_bar = std::make_unique<DateShortcutViewController>();
        m_bar->setDateShortcutViewDelegate(&m_owner);
        // With days 48 wide, a width of 390 shows at most eight whole days, so a list of twenty
        // has to scroll.
        m_bar->view()->resize(390, 52);
        m_bar->view()->show();
    }
    // Turns the shared switch back on, so tests that run later in the same process are not left
    // without animations.
    ~DateShortcutViewControllerTest() override { platform::ui::Animations::setEnabled(true); }

    // The layout is forced at once, so the cells exist and can be looked up or clicked as soon as
    // this returns, without running the event loop.
    void show(std::vector<DateShortcutUIModel> dates) {
        m_bar->setDates(std::move(dates));
        m_bar->collectionView()->reloadData();
        m_bar->collectionView()->layoutIfNeeded();
    }

    // The day-number label of a shown day, found by its identifier and its text.
    QLabel* dayNumber(const std::string& number) {
        // Several labels carry the same identifier, one for each day cell, so the text picks the
        // day. Hidden labels are passed over because a click on one would not be a tap a person
        // can make.
        for (auto* label : m_bar->view()->findChildren<QLabel*>("vod.evidavozide.openbets.dateshortcut.daynumber.label")) {
            if (label->isVisible() && label->text() == QString::fromStdString(number)) return label;
        }
        return nullptr;
    }

    // Whether the widget's picture holds the colour (the cores of its glyphs).
    static bool draws(QWidget& widget, const QColor& color) {
        const QImage image = widget.grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The match is exact, so the blended pixels at a glyph's edge don't count. One
                // solid pixel is enough.
                if (image.pixelColor(x, y) == color) return true;
            }
        }
        return false;
    }

    // Null when there is no cell at this index or it is of another type, so callers in a loop
    // check it first. The days are all in section 0.
    DateShortcutCollectionViewCell* cell(int index) const {
        return dynamic_cast<DateShortcutCollectionViewCell*>(m_bar->collectionView()->cellForItem({0, index}));
    }

    // Declared before the bar, so it is destroyed after it: the delegate given to the bar lives as
    // long as the bar does.
    Owner m_owner;
    // Made once the application exists.
    std::unique_ptr<DateShortcutViewController> m_bar;
};

TEST_F(DateShortcutViewControllerTest, Walk_TapsReachTheOwnerOnlyOnEnabledDays) {
    const std::vector<DateShortcutUIModel> dates{day(14, true, true), day(15, false), day(16, true)};
    show(dates);
    // The disabled day is tapped first and must leave no trace. Day 14 is tapped last although it
    // is already selected, and that tap is still reported.
    for (const char* number : {"15", "16", "14"}) {
        QLabel* label = dayNumber(number);
        ASSERT_NE(label, nullptr) << number;
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // Indexes count the disabled day as well: 16 is at index 2, not 1, and the list passed along
    // has all 3 days.
    EXPECT_EQ(m_owner.selections, (std::vector<Selection>{{dates[2], 2, 3}, {dates[0], 0, 3}}));
    // The bar changes nothing itself: the owner gives it the new list.
    EXPECT_EQ(m_bar->dates(), dates);
    // Day 14 still shows as selected although 16 was tapped in between.
    EXPECT_EQ(cell(0)->displayState(), DateShortcutCollectionViewCell::DisplayState::selected);

    m_bar->setDateShortcutViewDelegate(nullptr);
    // With no owner a tap on an enabled day must be harmless, and the count stays at the two taps
    // from before.
    QTest::mouseClick(dayNumber("16"), Qt::LeftButton);
    EXPECT_EQ(m_owner.selections.size(), 2u);
}

TEST_F(DateShortcutViewControllerTest, EachDayDrawsItsState_DisabledWinsOverSelected) {
    using State = DateShortcutCollectionViewCell::DisplayState;
    struct Case {
        bool isEnabled;
        bool isSelected;
        State state;
        // A function rather than a colour: it names the resource, which is resolved below for each
        // appearance in turn.
        const ColorResource& (*color)();
    };
    // The four combinations of the two flags. The third is the one that shows the priority:
    // selected but not enabled gives the disabled state and colour.
    const std::vector<Case> cases{{true, true, State::selected, &R::color::content_Primary_ZNT},
                                  {true, false, State::unselected, &R::color::content_Reverse1},
                                  {false, true, State::disabled, &R::color::background_Disabled},
                                  {false, false, State::disabled, &R::color::background_Disabled}};
    std::vector<DateShortcutUIModel> dates;
    // Case i becomes day 20 + i, so the third case shows "22" and a cell can be matched to its
    // case by its number.
    for (std::size_t i = 0; i < cases.size(); ++i) dates.push_back(day(20 + static_cast<int>(i), cases[i].isEnabled, cases[i].isSelected));
    show(dates);
    // The fixture starts in light, so going to dark first makes both steps real changes, and the
    // test ends in light again.
    for (const Appearance appearance : {Appearance::dark, Appearance::light}) {
        switchAppearance(appearance);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "day " << i << (appearance == Appearance::dark ? " dark" : " light"));
            auto* shown = cell(static_cast<int>(i));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->displayState(), cases[i].state);
            // The selection mark has to stay hidden for the day that is selected but disabled.
            EXPECT_EQ(shown->selectedView()->isVisible(), cases[i].state == State::selected);
            const QColor expected = *ResourceLookup::color(cases[i].color(), appearance);
            // The day number's bold glyphs have cores of the exact colour; the small lines are
            // drawn the same way, from the same colour.
            EXPECT_TRUE(draws(*shown->dayNumberLabel(), expected));
            for (QLabel* label : {shown->dayOfWeekLabel(), shown->monthLabel()}) {
                EXPECT_EQ(label->palette().color(label->foregroundRole()), expected);
            }
            EXPECT_EQ(shown->dayNumberLabel()->text(), QString::number(20 + static_cast<int>(i)));
        }
        // Right of the last day, where nothing but the bar's background is drawn.
        const QImage bar = m_bar->view()->grab().toImage();
        // Four days 48 wide fill about half of the bar, so a point 2 from its right edge lies
        // clear of them.
        EXPECT_EQ(bar.pixelColor(bar.width() - 2, 2), *ResourceLookup::color(R::color::background_Primary(), appearance));
    }
}

TEST_F(DateShortcutViewControllerTest, ScrollToSelectedDate_PutsTheFirstSelectedDayAtTheLeftEdge) {
    std::vector<DateShortcutUIModel> dates;
    // Twenty days make the content at least 960 wide, which leaves 570 to scroll in a bar of 390:
    // enough to bring the seventh day to the left edge.
    for (int i = 0; i < 20; ++i) dates.push_back(day(i + 1, true));
    show(dates);
    EXPECT_EQ(m_bar->collectionView()->frameForItem({0, 1}).size(), QSizeF(48, 52));
    m_bar->scrollToSelectedDate();  // none selected: stays
    EXPECT_EQ(m_bar->collectionView()->contentOffset().x(), 0);
    EXPECT_FALSE(m_bar->selectedDateShortcut());

    // Two days are selected on purpose: the scroll and the getter must both settle on the earlier
    // one, index 6.
    dates[6].isSelected = true;
    dates[9].isSelected = true;
    show(dates);
    m_bar->scrollToSelectedDate();
    // The expected offset is read from the day's own frame, so the check holds whatever spacing
    // the layout puts between days.
    EXPECT_EQ(m_bar->collectionView()->contentOffset().x(), m_bar->collectionView()->frameForItem({0, 6}).left());
    EXPECT_EQ(m_bar->selectedDateShortcut(), dates[6]);
}

}  // namespace
}  // namespace quorva
