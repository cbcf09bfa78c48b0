// Gallery samples shared by the advert and home pictures.
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertGallerySamples.h"

namespace quorva::gallery {

// The flags change only the outcome's state, so pictures taken with different flags differ in
// nothing else. The odds are ready-made text with a decimal comma.
AdvertUIModel outcomeAdvertSample(bool isSelected, bool isValid) {
    return {"cote", "Le choc du week-end : Lyon - Nice", std::nullopt,
            OutcomeAdvertUIModel{OutcomeUIModel{"2,45", "", 1, isValid, isSelected, OutcomeWinner::leftWinner, std::nullopt},
                                 101, 1042}};
}

// Takes no flag, since a call-to-action has no selected state.
AdvertUIModel actionAdvertSample() {
    return {"web", "Tous nos paris sportifs", std::nullopt,
            AdvertActionUIModel{"Je découvre", AdvertTargetType::webView, platform::Url::fromString("https://www.quorva.example")}};
}

// Both odds are fixed texts, "1,80" and "2,20"; only the selection varies.
AdvertUIModel boostedOddAdvertSample(bool isSelected) {
    return {"boost", "Cote boostée du jour", std::nullopt,
            BoostedOddAdvertUIModel{42, "1,80", "2,20", isSelected, BoostedOddsTrackingData{"Football", "Ligue 1", "Combiné", 2}}};
}

}  // namespace quorva::gallery
