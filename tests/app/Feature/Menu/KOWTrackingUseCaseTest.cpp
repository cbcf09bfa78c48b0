// The winnings-transfer pop-ins' hits and their labels.
#include "app/Feature/Menu/Data/KOWTrackingRepository.h"
#include "app/Feature/Menu/Domain/KOWTrackingUseCase.h"

#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using Click = test::RecordingAnalyticsDataSource::Click;

// Labels are lower-cased, accents are dropped and other characters become "_". In "J'y vais" the
// apostrophe and the space are both replaced, giving "j_y_vais", and "Lien expiré" becomes
// "lien_expire".
TEST(KOWTrackingUseCaseTest, PagesAndClicks_CarryNormalisedLabels) {
    auto analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    KOWTrackingUseCase tracking(std::make_shared<KOWTrackingRepository>(analytics));

    tracking.trackImportSuccess();
    tracking.trackError("Une erreur est survenue !");
    tracking.trackPopupClick("J'y vais");
    tracking.trackErrorPopupClick("Lien expiré", "Fermer l'écran");

    ASSERT_EQ(analytics->screens.size(), 2u);
    EXPECT_EQ(analytics->screens[0].level2, 5);
    EXPECT_EQ(analytics->screens[0].chapters, std::vector<std::string>{"kowlet"});
    EXPECT_EQ(analytics->screens[0].name, "importation_reussie");
    EXPECT_EQ(analytics->screens[0].appCustomVars.at(AnalyticsAppCustomVar::pageType), "informations");
    // One "_" for each character replaced, runs kept.
    EXPECT_EQ(analytics->screens[1].level2, 6);
    EXPECT_EQ(analytics->screens[1].chapters, (std::vector<std::string>{"kowlet", "erreur"}));
    // The two underscores at the end come from the space and the exclamation mark in "survenue !";
    // merging them would change the label.
    EXPECT_EQ(analytics->screens[1].name, "une_erreur_est_survenue__");
    EXPECT_EQ(analytics->screens[1].appCustomVars.at(AnalyticsAppCustomVar::pageType), "erreurs");
    // For an error pop-in the message goes in as the last chapter and the button's text as the
    // click's name, both normalised. The success pop-in has fixed chapters.
    EXPECT_EQ(analytics->clicks, (std::vector<Click>{{{"kowlet", "importation_reussie"}, 7, "j_y_vais"},
                                                     {{"kowlet", "erreur", "lien_expire"}, 7, "fermer_l_ecran"}}));
}

}  // namespace
}  // namespace quorva
