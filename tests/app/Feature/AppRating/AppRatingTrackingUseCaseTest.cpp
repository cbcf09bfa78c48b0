// The seven hits of the rating flow as they reach the analytics data source: every one in the
// "notation" chapter of section 5, clicks included.
#include "app/Feature/AppRating/Domain/AppRatingTrackingUseCase.h"

#include "app/Feature/AppRating/Data/AppRatingTrackingRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorva {
namespace {

using Click = test::RecordingAnalyticsDataSource::Click;

TEST(AppRatingTrackingUseCaseTest, EachOperation_SendsItsHitInSectionFive) {
    // The operation is a pointer to a member of the protocol, so one loop can call the seven
    // methods through the interface. isScreen picks which of the two recorded lists must hold the
    // hit.
    struct Case {
        const char* name;
        void (AppRatingTrackingUseCaseProtocol::*operation)();
        bool isScreen;
    };
    for (const Case& c : {Case{"popup_notation", &AppRatingTrackingUseCaseProtocol::trackRatingPopupDisplayed, true},
                          Case{"vos_suggestions", &AppRatingTrackingUseCaseProtocol::trackSuggestionsDisplayed, true},
                          Case{"oui", &AppRatingTrackingUseCaseProtocol::trackYesClick, false},
                          Case{"non", &AppRatingTrackingUseCaseProtocol::trackNoClick, false},
                          Case{"plus_tard", &AppRatingTrackingUseCaseProtocol::trackLaterClick, false},
                          Case{"annuler", &AppRatingTrackingUseCaseProtocol::trackCancelClick, false},
                          Case{"envoyer", &AppRatingTrackingUseCaseProtocol::trackSendClick, false}}) {
        SCOPED_TRACE(c.name);
        // A new recorder per case keeps the lists down to the hits of one operation, which lets
        // the checks below compare whole lists. The tracking repository between them is the real
        // one, so chapter and section come from production code.
        auto analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
        AppRatingTrackingUseCase tracking(std::make_shared<AppRatingTrackingRepository>(analytics));
        (tracking.*c.operation)();
        if (c.isScreen) {
            // No page type, no custom values, no app variables.
            EXPECT_EQ(analytics->screens, std::vector<AnalyticsScreenDataModel>{AnalyticsScreenDataModel(5, {"notation"}, c.name)});
            // The equality above rules out a second screen, and this rules out a click sent along
            // with it.
            EXPECT_TRUE(analytics->clicks.empty());
        } else {
            // A click is recorded as its chapters, the section number and the name, in that order.
            EXPECT_EQ(analytics->clicks, (std::vector<Click>{{{"notation"}, 5, c.name}}));
            EXPECT_TRUE(analytics->screens.empty());
        }
    }
}

}  // namespace
}  // namespace quorva
