/*
 * Checks the header row above a market section in the match screen: its title, the badge of a new
 * market type, the favourite switch and the explanation button. Each test takes a cell from a
 * table as the screen would, fills it from a model, then clicks it, refills it or changes the
 * appearance. What the cell reports arrives in a recording delegate, and what it draws is read
 * from its widgets or from painted pixels. Appearance and animation settings are global, so the
 * fixture sets them before any cell exists.
 */
#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCellDelegate.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Lists/HapticFeedback.h"
#include "app/Utils/Loaders/LottieAnimationView.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "designsystem/ZNTFontRegistry.h"
#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <memory>

namespace quorva {
namespace {

struct Screen final : MatchMarketSectionTableViewCellDelegate {
    void onFavoriteSwitchValueChanged(bool isOn, std::int64_t identifier) override { favorites.emplace_back(isOn, identifier); }
    void didTapToolTip(const std::string& marketTitle, const std::string& description) override {
        toolTips.emplace_back(marketTitle, description);
    }
    std::vector<std::pair<bool, std::int64_t>> favorites;
    std::vector<std::pair<std::string, std::string>> toolTips;
};

// 40 becomes the cell's identifier and 7 the ending of its label's object name. The two flags at
// the end say whether the type is new and whether it is a favourite: an old favourite with an
// explanation here, a new one with neither star nor explanation below.
const MarketSectionHeaderUIModel kScorers{"Buteurs", 40, 7, "Le joueur marque au moins un but.", false, true};
const MarketSectionHeaderUIModel kHandicap{"Handicap", 41, 8, std::nullopt, true, false};

class MatchMarketSectionTableViewCellTest : public ::testing::Test {
protected:
    // Appearance is shared by the whole process, so it is set here and put back by the destructor
    // for tests that follow.
    MatchMarketSectionTableViewCellTest() {
        switchAppearance(Appearance::light);
        // With animations off, the switch is already at its resting position when a test reads its
        // progress.
        platform::ui::Animations::setEnabled(false);
        m_table.resize(390, 800);
        OfferCellsHelper::registerCells(m_table, true);
    }
    ~MatchMarketSectionTableViewCellTest() override { switchAppearance(Appearance::light); }

    // A header as the match screen builds it: dequeued from its table, filled, shown.
    MatchMarketSectionTableViewCell* header(const std::optional<MarketSectionHeaderUIModel>& model) {
        auto* cell = dynamic_cast<MatchMarketSectionTableViewCell*>(
            m_table.dequeueReusableCell(R::reuseIdentifierOf(R::nib::matchMarketSectionTableViewCell()), {0, 0}));
        if (!cell) return nullptr;
        // Detached from the table so that m_cells is the cell's sole owner and the cell can be
        // shown as a window of its own.
        cell->setParent(nullptr);
        m_cells.emplace_back(cell);
        if (model) cell->configure(*model);
        cell->delegate = &m_screen;
        cell->resize(390, 46);
        cell->show();
        QCoreApplication::processEvents();
        return cell;
    }

    bool m_fonts = (ZNTDesignSystem::testing::ensureFonts(), true);
    platform::ui::TableView m_table;
    Screen m_screen;
    // Declared last so that the cells go first, before the screen their delegate pointer leads to.
    std::vector<std::unique_ptr<platform::ui::TableViewCell>> m_cells;
};

TEST_F(MatchMarketSectionTableViewCellTest, FillShowsTitleSwitchAndExplanationButton) {
    auto* cell = header(kScorers);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->marketTitleLabel()->text(), "Buteurs");
    EXPECT_FALSE(cell->marketTitleLabel()->attributedText().has_value());
    EXPECT_EQ(cell->marketTitleLabel()->objectName(), "vod.evidavozide.match.market.typeLabel_7");
    EXPECT_EQ(cell->identifier, 40);
    EXPECT_TRUE(cell->favoriteSwitch()->isOn());
    // At rest on the filled bookmark, not played through to the empty one.
    EXPECT_EQ(cell->favoriteSwitch()->animationView()->currentProgress(), cell->favoriteSwitch()->onEndProgress());
    // An end below 1.0 shows that the filled bookmark lies partway through the animation, so
    // stopping at its very end would be wrong.
    EXPECT_LT(cell->favoriteSwitch()->onEndProgress(), 1.0);
    EXPECT_TRUE(cell->toolTipButton()->isVisible());
    EXPECT_FALSE(cell->toolTipButton()->icon().isNull());
    EXPECT_EQ(cell->favoriteSwitch()->objectName(), "vod.evidavozide.match.marketType.favoriteSwitch");
    EXPECT_EQ(cell->favoriteSwitch()->accessibleName(), "Favori");
    EXPECT_EQ(cell->toolTipButton()->objectName(), "vod.evidavozide.match.marketType.descriptionButton");

    // Reused for another section, it keeps nothing of the first one.
    cell->configure(kHandicap);
    EXPECT_EQ(cell->marketTitleLabel()->objectName(), "vod.evidavozide.match.market.typeLabel_8");
    EXPECT_EQ(cell->identifier, 41);
    EXPECT_FALSE(cell->favoriteSwitch()->isOn());
    EXPECT_FALSE(cell->toolTipButton()->isVisible());
    EXPECT_FALSE(cell->toolTipDescription.has_value());
}

TEST_F(MatchMarketSectionTableViewCellTest, NewMarketTypeCarriesBadge) {
    auto* cell = header(kHandicap);
    ASSERT_NE(cell, nullptr);
    const auto& text = cell->marketTitleLabel()->attributedText();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->string(), "Handicap     NOUVEAU");
    ASSERT_EQ(text->runs().size(), 2u);
    const auto title = text->attributesAt(0);
    const auto badge = text->attributesAt(text->length() - 1);
    EXPECT_EQ(title.font, ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_14, false));
    EXPECT_EQ(title.foregroundColor, ResourceLookup::color(R::color::content_Reverse1()));
    EXPECT_EQ(badge.font, ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_bold_10, false));
    EXPECT_EQ(badge.foregroundColor, ResourceLookup::color(R::color::content_Ternary()));
    // The five blanks belong to the badge's run.
    EXPECT_EQ(text->runs()[1].start, static_cast<int>(QString("Handicap").size()));

    // A type that is no longer new reads as plain text again.
    cell->configure(kScorers);
    EXPECT_FALSE(cell->marketTitleLabel()->attributedText().has_value());
    EXPECT_EQ(cell->marketTitleLabel()->text(), "Buteurs");
}

// The lowest row of `image` inside `columns` holding ink: pixels far from the band's colour.
int inkBottom(const QImage& image, int from, int to, const QColor& band) {
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = std::max(0, from); x < std::min(to, image.width()); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - band.red()) + std::abs(c.green() - band.green()) + std::abs(c.blue() - band.blue()) > 150) return y;
        }
    }
    return -1;
}

// A new type's title takes the row up to the star before it wraps, and its badge stands 1 point
// above the title's baseline.
TEST_F(MatchMarketSectionTableViewCellTest, ANewTitleRunsUpToTheStarWithItsBadgeRaised) {
    const MarketSectionHeaderUIModel winner{"Vainqueur du 1er set", 42, 9, std::nullopt, true, false};
    auto* cell = header(winner);
    ASSERT_NE(cell, nullptr);
    // Gives the cell the height it asks for, so a wrapped title would show as a taller label
    // instead of being squeezed.
    cell->resize(390, cell->sizeHint().height());
    QCoreApplication::processEvents();
    auto* title = cell->marketTitleLabel();
    const auto& text = title->attributedText();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->attributesAt(0).baselineOffset.value_or(0), 0);
    EXPECT_EQ(text->attributesAt(text->length() - 1).baselineOffset, 1.0);

    const QFont titleFont = ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_14, false);
    const QFont badgeFont = ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_bold_10, false);
    EXPECT_LT(title->height(), 2 * QFontMetrics(titleFont).lineSpacing()) << "one line: the row has room";
    EXPECT_LT(title->geometry().right(), cell->favoriteSwitch()->geometry().left()) << "clear of the star";

    // Crops the painted cell to the title, so x = 0 is the title's left edge. Widget and font
    // measures are used directly as pixel positions, which holds at a device pixel ratio of 1.
    const QImage painted = cell->grab().toImage().copy(QRect(title->mapTo(cell, QPoint(0, 0)), title->size()));
    // The corner pixel serves as background, so no letter may reach it.
    const QColor band = painted.pixelColor(0, 0);
    const int titleEnd = static_cast<int>(QFontMetricsF(titleFont).horizontalAdvance(QStringLiteral("Vainqueur du 1er set")));
    // Skips the five blanks, measured in the badge's font because they belong to its run.
    const int badgeStart = titleEnd + static_cast<int>(QFontMetricsF(badgeFont).horizontalAdvance(QStringLiteral("     ")));
    // "V" stands on the baseline; "NOUVEAU" has no descender either.
    const int titleBaseline = inkBottom(painted, 0, static_cast<int>(QFontMetricsF(titleFont).horizontalAdvance(QStringLiteral("V"))), band);
    const int badgeBaseline = inkBottom(painted, badgeStart, painted.width(), band);
    ASSERT_GE(titleBaseline, 0);
    ASSERT_GE(badgeBaseline, 0) << "the badge painted";
    // y grows downwards, so a raised badge has the smaller value and the difference is +1.
    EXPECT_EQ(titleBaseline - badgeBaseline, 1) << "raised by 1 point";
    if (::testing::Test::HasFailure()) painted.save(QStringLiteral("/tmp/market-section-new.png"));
}

TEST_F(MatchMarketSectionTableViewCellTest, SwitchTellsTheScreenWithImpact) {
    auto* filled = header(kHandicap);
    auto* empty = header(std::nullopt);
    ASSERT_NE(filled, nullptr);
    ASSERT_NE(empty, nullptr);

    // The counter is shared and may already stand above zero, so later checks compare with this
    // start value.
    const auto impacts = HapticFeedback::lightImpactCount();
    QTest::mouseClick(filled->favoriteSwitch(), Qt::LeftButton);
    QTest::mouseClick(filled->favoriteSwitch(), Qt::LeftButton);
    // A cell that was never filled plays the impact and tells nobody.
    QTest::mouseClick(empty->favoriteSwitch(), Qt::LeftButton);
    EXPECT_EQ(HapticFeedback::lightImpactCount(), impacts + 3);
    // Two taps on one switch report on, then off, both with identifier 41; the tap on the unfilled
    // cell adds no entry.
    EXPECT_EQ(m_screen.favorites, (std::vector<std::pair<bool, std::int64_t>>{{true, 41}, {false, 41}}));
    EXPECT_TRUE(empty->favoriteSwitch()->isOn());

    // A switch changed without a touch (no prepared impact) plays none.
    filled->favoriteSwitch()->setOn(true, false);
    filled->onFavoriteSwitchValueChanged();
    EXPECT_EQ(HapticFeedback::lightImpactCount(), impacts + 3);
    EXPECT_EQ(m_screen.favorites.back(), (std::pair<bool, std::int64_t>{true, 41}));
}

TEST_F(MatchMarketSectionTableViewCellTest, ExplanationButtonNeedsTitleAndText) {
    auto* cell = header(kScorers);
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell->toolTipButton(), Qt::LeftButton);
    EXPECT_EQ(m_screen.toolTips,
              (std::vector<std::pair<std::string, std::string>>{{"Buteurs", "Le joueur marque au moins un but."}}));

    // Without a title nothing is asked, even with an explanation.
    cell->marketTitle.reset();
    QTest::mouseClick(cell->toolTipButton(), Qt::LeftButton);
    // Without a screen to tell, nothing either.
    cell->configure(kScorers);
    cell->delegate = nullptr;
    QTest::mouseClick(cell->toolTipButton(), Qt::LeftButton);
    EXPECT_EQ(m_screen.toolTips.size(), 1u);
}

TEST_F(MatchMarketSectionTableViewCellTest, AppearanceSwapsBookmarkKeepsState) {
    auto* on = header(kScorers);
    auto* off = header(kHandicap);
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    // Compares by file name alone, so the resource folder does not matter; a cell without an
    // animation gives an empty name.
    const auto animationName = [](MatchMarketSectionTableViewCell* cell) {
        return cell->favoriteSwitch()->animationView()->animationPath().value_or("").filename().string();
    };
    EXPECT_EQ(animationName(on), "favorite_event.json");
    const auto lightTitle = on->marketTitleLabel()->palette().color(QPalette::WindowText);

    // The cells are not filled again after this, so they must pick up the new appearance and keep
    // their state by themselves.
    switchAppearance(Appearance::dark);
    for (auto* cell : {on, off}) {
        SCOPED_TRACE(cell->marketTitle.value_or(""));
        EXPECT_EQ(animationName(cell), "dark_favorite_event.json");
        EXPECT_EQ(cell->favoriteSwitch()->onStartProgress(), 0.0);
        EXPECT_EQ(cell->favoriteSwitch()->onEndProgress(), cell->favoriteSwitch()->offStartProgress());
    }
    EXPECT_TRUE(on->favoriteSwitch()->isOn());
    EXPECT_FALSE(off->favoriteSwitch()->isOn());
    EXPECT_EQ(m_screen.favorites.size(), 0u);
    // The titles take the dark colours too.
    EXPECT_NE(on->marketTitleLabel()->palette().color(QPalette::WindowText), lightTitle);
    // The new type's title takes its colour from the text run, not the palette, so it is checked
    // there.
    EXPECT_EQ(off->marketTitleLabel()->attributedText()->attributesAt(0).foregroundColor,
              ResourceLookup::color(R::color::content_Reverse1(), Appearance::dark));
}

}  // namespace
}  // namespace quorva
