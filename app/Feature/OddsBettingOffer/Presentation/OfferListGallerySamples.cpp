// Gallery samples shared by the offer list pictures.
#include "app/Feature/OddsBettingOffer/Presentation/OfferListGallerySamples.h"

#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"

#include <chrono>

namespace quorva::gallery {
namespace {

using namespace std::chrono;

// Thursday 3 December 2026, 10:00 in Paris.
const platform::Date kOfferSampleNowValue = sys_days{year{2026} / December / 3} + hours(9);

// The index is the last two digits of the id, so 104 gives 4 and 201 gives 1. Every outcome starts
// valid, unpicked and without a share.
MarketEventDomainModel market(std::int64_t id, EventTemplate layout, std::string lib,
                              std::vector<std::pair<std::string, double>> outcomes) {
    MarketEventDomainModel m;
    m.marketId = id;
    m.index = id % 100;
    m.lib = std::move(lib);
    m.eventTemplate = layout;
    m.pariTypeId = layout == EventTemplate::threeColumns1Line ? 1 : 2;
    std::int64_t pos = 0;
    for (auto& [label, odds] : outcomes) {
        // Positions follow the order of the list and start at 1.
        ++pos;
        m.outcomes.push_back({odds, label, pos, true, OutcomeWinner::other, false, std::nullopt});
    }
    return m;
}

// Competitions and sports as the backend stand-in's offer has them.
struct SampleCompetition {
    std::int64_t id;
    const char* name;
    const char* flag;
    EventSportDomainModel sport;
};
// The sports must stay above the competitions, which copy them: constants in one file are
// initialized from top to bottom.
const EventSportDomainModel kFootball{100, "Football", "FOOT"};
const EventSportDomainModel kTennis{600, "Tennis", "TENN"};
const SampleCompetition kLigue1{1001, "Ligue 1", "fr", kFootball};
const SampleCompetition kLaLiga{1004, "LaLiga", "es", kFootball};
const SampleCompetition kBundesliga{1006, "Bundesliga", "de", kFootball};
const SampleCompetition kParisMasters{6001, "Rolex Paris Masters", "fr", kTennis};

EventDomainModel event(std::int64_t id, std::string match, const SampleCompetition& competition, platform::Date end,
                       std::vector<MarketEventDomainModel> markets) {
    EventDomainModel e;
    e.eventId = id;
    e.match = std::move(match);
    e.finTs = end;
    e.index = id;
    // The count exceeds the markets given by 20, so Lyon with its 4 says 24 and the others with 1
    // say 21.
    e.marketCount = static_cast<std::int64_t>(markets.size()) + 20;
    e.competition = {competition.id, competition.name, competition.flag, competition.sport};
    e.markets = std::move(markets);
    return e;
}

}  // namespace

// No sport gives all four events, 100 the three football ones, 600 the tennis one, and an unknown
// id an empty list.
std::vector<EventDomainModel> offerSampleEvents(std::optional<std::int64_t> sportId) {
    const auto oneN2 = [](std::int64_t id, double a, double b, double c) {
        return market(id, EventTemplate::threeColumns1Line, "1N2", {{"1", a}, {"N", b}, {"2", c}});
    };
    const auto two = [](std::int64_t id, std::string lib, double a, double b) {
        return market(id, EventTemplate::twoColumns1Line, std::move(lib), {{"Oui", a}, {"Non", b}});
    };
    // The ends are counted from Thursday 10:00 in Paris: 10 and 12 hours later is still today, 30
    // hours is Friday 16:00 and 80 hours is Sunday 18:00. That gives the lists a today, a tomorrow
    // and a dated title. Lyon is the only event with several markets.
    auto lyon = event(1042, "Lyon - Nice", kLigue1, kOfferSampleNowValue + hours(10),
                      {oneN2(101, 1.85, 3.4, 4.1), two(102, "Les deux équipes marquent", 1.72, 2.05),
                       two(103, "Plus de 2,5 buts", 1.9, 1.88), oneN2(104, 2.5, 3.1, 2.8)});
    // These changes must come before `events` is built, since the list takes a copy of `lyon`.
    lyon.markets[0].outcomes[0].isSelected = true;
    lyon.isFavorite = true;
    std::vector<EventDomainModel> events = {
        lyon,
        event(1043, "Real Madrid - FC Barcelone", kLaLiga, kOfferSampleNowValue + hours(12), {oneN2(201, 2.2, 3.6, 3.05)}),
        event(2001, "Sinner J. - Alcaraz C.", kParisMasters, kOfferSampleNowValue + hours(30),
              {market(301, EventTemplate::twoColumns1Line, "Face à face", {{"Sinner J.", 1.95}, {"Alcaraz C.", 1.85}})}),
        event(1044, "Bayern Munich - Dortmund", kBundesliga, kOfferSampleNowValue + hours(80), {oneN2(401, 1.55, 4.5, 5.25)}),
    };
    if (sportId) {
        std::erase_if(events, [&](const auto& e) { return e.competition.sport.sportId != *sportId; });
    }
    return events;
}

std::vector<EventsSectionUIModel> offerSampleSections(std::optional<std::int64_t> sportId) {
    // A clock that stands still and a named zone keep the day titles the same on every machine and
    // date.
    const OfferListDays days(std::make_shared<platform::ManualClock>(kOfferSampleNowValue), "Europe/Paris");
    return OddsBettingOfferUIMapping::eventsSections(offerSampleEvents(sportId), std::nullopt, true, days);
}

std::vector<EventsSectionUIModel> favoriteSampleSections(std::optional<std::int64_t> sportId) {
    std::vector<EventDomainModel> events = offerSampleEvents(sportId);
    // Stars every event left after the sport filter. The vector is this call's own, so the
    // ordinary sample keeps Lyon as its only favourite.
    for (EventDomainModel& event : events) event.isFavorite = true;
    const OfferListDays days(std::make_shared<platform::ManualClock>(kOfferSampleNowValue), "Europe/Paris");
    return OddsBettingOfferUIMapping::eventsSections(events, std::nullopt, true, days);
}

}  // namespace quorva::gallery
