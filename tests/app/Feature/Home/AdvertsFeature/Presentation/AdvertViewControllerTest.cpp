/*
 * Clicks through single advert pages and checks what each kind of offer displays and what a tap
 * reports. The fixture builds a page from a UI model and a carousel position, shows it at a fixed
 * size and hooks up one recording delegate, which turns callbacks into lines of text. Pages made
 * in the same test share that delegate, so its list grows across them in tap order until it is
 * cleared. The expected lines therefore check the arguments, the tracking id and product id, and
 * the order of the taps together.
 */
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertViewController.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertOutcome.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/BoostedOddAdvertView.h"
#include "app/Utils/Resources/Appearance.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Animations.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The event comes before the market here, as in the callback's signature, so a tap on outcome()
// reads "9001/77/2" although the model lists 77 first.
struct RecordingPageDelegate final : AdvertViewDelegate {
    void didTapAdvertOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                             const AdvertTrackingSelfPromotionModel& selfPromotion) override {
        calls.push_back("outcome " + std::to_string(eventId) + "/" + std::to_string(marketId) + "/" + std::to_string(pos) +
                        (isSelected ? " on " : " off ") + std::to_string(selfPromotion.id) + " " + selfPromotion.productId);
    }
    void didTapAdvertAction(const AdvertActionUIModel& action, const AdvertTrackingSelfPromotionModel& selfPromotion) override {
        // A missing text is written as "-", which keeps it apart from a text that is present but
        // empty.
        calls.push_back("action " + action.text.value_or("-") + " " + std::to_string(selfPromotion.id) + " " +
                        selfPromotion.productId);
    }
    void didTapBoostedOdd(const BoostedOddAdvertUIModel& boostedOdd, const AdvertTrackingSelfPromotionModel& selfPromotion,
                          bool isSelected) override {
        // Two states go into one line: "built" is the flag inside the model handed over, "now" is
        // the argument with the button's state after the tap. They may differ, and the boosted
        // test relies on seeing both.
        calls.push_back("boosted " + std::to_string(boostedOdd.marketBonusId) + " built " +
                        (boostedOdd.isSelected ? "on" : "off") + (isSelected ? " now on " : " now off ") +
                        std::to_string(selfPromotion.id) + " " + selfPromotion.productId);
    }
    std::vector<std::string> calls;
};

AdvertUIModel page(AdvertOfferUIModel offer) {
    return {"a", "Le choc du week-end", std::nullopt, std::move(offer)};
}

// The last two values are the market, 77, then the event, 9001. Both are plain integers, so
// swapping them would still compile and would show up only in the recorded calls.
OutcomeAdvertUIModel outcome(bool isValid, bool isSelected) {
    return {OutcomeUIModel{"2,50", "", 2, isValid, isSelected, OutcomeWinner::leftWinner, std::nullopt}, 77, 9001};
}

class AdvertViewControllerTest : public ::testing::Test {
protected:
    AdvertViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        // With animations off, a state can be checked right after a click, without waiting for a
        // transition to end.
        platform::ui::Animations::setEnabled(false);
    }

    // The position counts from zero, while the product id in the reports counts from one: position
    // 2 is reported as "promo_3".
    std::shared_ptr<AdvertViewController> show(AdvertUIModel advert, int position = 0) {
        auto controller = std::make_shared<AdvertViewController>(std::move(advert), position);
        controller->setDelegate(m_delegate);
        controller->view()->resize(390, 185);
        // Qt's isVisible() is true only when the ancestors are shown as well, so without this call
        // the visibility checks would fail even for the right views.
        controller->view()->show();
        controller->layoutIfNeeded();
        return controller;
    }

    std::shared_ptr<RecordingPageDelegate> m_delegate = std::make_shared<RecordingPageDelegate>();
};

TEST_F(AdvertViewControllerTest, ShowsOnlyTheViewsOfItsOffer) {
    const BoostedOddAdvertUIModel boosted{501, "1,80", "2,20", false, {}};
    struct Row {
        const char* name;
        AdvertOfferUIModel offer;
        bool outcome, cta, boosted;
    };
    const std::vector<Row> rows{
        {"outcome", outcome(true, false), true, false, false},
        {"action", AdvertActionUIModel{"Je découvre", AdvertTargetType::webView, std::nullopt}, false, true, false},
        {"boosted odd", boosted, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto controller = show(page(row.offer));
        EXPECT_EQ(controller->outcome()->isVisible(), row.outcome);
        EXPECT_EQ(controller->ctaAdvert()->isVisible(), row.cta);
        EXPECT_EQ(controller->boostedOddView()->isVisible(), row.boosted);
        // The background picture has no column of its own: it is expected exactly when the boosted
        // odd is.
        EXPECT_EQ(controller->imageBackground()->isVisible(), row.boosted);
        EXPECT_EQ(controller->view()->findChild<QLabel*>("vod.evidavozide.advert.title")->text(), "Le choc du week-end");
        EXPECT_NE(controller->view()->findChild<QWidget*>("vod.evidavozide.advert.image"), nullptr);
        // page() gives no image, so the image view exists but has never been given load options.
        EXPECT_FALSE(controller->imageAdvert()->lastOptions().has_value()) << "no picture address: no download";
    }
    const auto boostedPage = show(page(boosted));
    EXPECT_EQ(boostedPage->boostedOddView()->oddBeforeLabel()->text(), "1,80");
    EXPECT_EQ(boostedPage->boostedOddView()->newOddView()->oddsLabel()->text(), "2,20");
}

TEST_F(AdvertViewControllerTest, OddsTap_TogglesAndReportsWithThePagePosition) {
    const auto controller = show(page(outcome(true, true)), 2);
    EXPECT_TRUE(controller->outcome()->isSelected()) << "already in the bet slip";
    // The outcome starts selected, so the first tap reports "off" and the second "on". The 3 after
    // the state is the tracking id of an outcome advert.
    QTest::mouseClick(controller->outcome(), Qt::LeftButton);
    QTest::mouseClick(controller->outcome(), Qt::LeftButton);
    EXPECT_EQ(m_delegate->calls, (std::vector<std::string>{"outcome 9001/77/2 off 3 promo_3", "outcome 9001/77/2 on 3 promo_3"}));

    // Emptied so that the check below concerns the invalid page alone.
    m_delegate->calls.clear();
    const auto invalid = show(page(outcome(false, false)));
    EXPECT_FALSE(invalid->outcome()->isEnabled());
    QTest::mouseClick(invalid->outcome(), Qt::LeftButton);
    EXPECT_TRUE(m_delegate->calls.empty()) << "a disabled button sends nothing";
}

TEST_F(AdvertViewControllerTest, ActionTap_ShowsTheTextInCapitals) {
    const auto controller = show(page(AdvertActionUIModel{"Je découvre", AdvertTargetType::browser, std::nullopt}));
    auto* cta = controller->view()->findChild<QPushButton*>("vod.evidavozide.advert.cta");
    ASSERT_NE(cta, nullptr);
    // Capitals are for the label only, accents included. The recorded call at the end of this test
    // still carries the text as the model has it.
    EXPECT_EQ(cta->text(), "JE DÉCOUVRE");
    QTest::mouseClick(cta, Qt::LeftButton);

    // A default action has no text: the label is empty and the delegate records "-". Position 1
    // gives "promo_2", and the line follows that of the first page because both report to the same
    // delegate.
    const auto empty = show(page(AdvertActionUIModel{}), 1);
    EXPECT_EQ(empty->ctaAdvert()->text(), "");
    QTest::mouseClick(empty->ctaAdvert(), Qt::LeftButton);
    EXPECT_EQ(m_delegate->calls, (std::vector<std::string>{"action Je découvre 4 promo_1", "action - 4 promo_2"}));
}

TEST_F(AdvertViewControllerTest, BoostedTap_ReportsTheNewStateWithTheModelAsBuilt) {
    const auto controller = show(page(BoostedOddAdvertUIModel{501, "1,80", "2,20", false, {}}));
    AdvertOutcome* button = controller->boostedOddView()->newOddView();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isSelected());
    QTest::mouseClick(button, Qt::LeftButton);
    // "built off" stays in both lines: the page hands over the model it was created with and
    // passes the new state separately.
    EXPECT_EQ(m_delegate->calls,
              (std::vector<std::string>{"boosted 501 built off now on 7 promo_1", "boosted 501 built off now off 7 promo_1"}));

    // Without a carousel the button still toggles.
    m_delegate.reset();
    // Two taps have brought the button back to off, so this third one must turn it on.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isSelected());
}

}  // namespace
}  // namespace quorva::test
