/*
 * Generates the data behind both databases from a seed: sports, competitions, events with priced
 * markets, boosted combinations and football pool draws. A builder makes one universe per call,
 * drawing from a single random engine, so the order of draws decides the result and an extra draw
 * shifts what follows it. It makes and sorts the events first, then picks home markets,
 * combinations and pool matches from them, and ends with two steps that rework markets without a
 * draw. Pool matches hold pointers to events, so the event lists must not be resized or reordered
 * once the pools exist.
 */
#include "generator/SportsUniverse.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace backend {

namespace {

// Sport ids serve as switch keys here and as ids in the databases. The offer generator repeats
// them as plain numbers in its market groups and widget rows, so a change has to be made in both
// places.
constexpr std::int64_t kFootball = 100;
constexpr std::int64_t kTennis = 600;
constexpr std::int64_t kBasketball = 1100;
constexpr std::int64_t kRugby = 1200;
constexpr std::int64_t kHandball = 1300;
// A sport of the catalogue with no competition on offer, as between two seasons.
constexpr std::int64_t kVolleyball = 1600;
// Times are seconds since the epoch, so these are counts of seconds.
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
// More playable boosted odds than the boosted-odds cart may hold (8 by default).
constexpr std::size_t kPlayableBoostedOdds = 10;
// The sport and competition reference of a combination over several of them.
constexpr std::int64_t kSeveralSportsOrCompetitions = 0;
// The republished combination's id is this plus the seed's last three digits.
constexpr std::int64_t kRepublishedBoostedOddsBaseId = 9000;
// The big fixture: this many markets in all, and the id of its republished market is this
// base plus the seed's last three digits (above every id the counter reaches).
constexpr std::size_t kWideEventMarkets = 150;
constexpr std::int64_t kRepublishedMarketBaseId = 59000000;

// A competition before its rank is known; build() works out the order within the sport and copies
// the rest.
struct CompetitionSeed {
    std::int64_t id;
    std::int64_t sportId;
    const char* name;
    const char* flag;
    // At least two teams are needed, since makeEvent draws the away side from those left after the
    // home side.
    std::vector<std::string> teams;
};

std::vector<UniverseSport> sportsCatalogue() {
    return {{kFootball, "Football", "FOOT", 1},
            {kTennis, "Tennis", "TENN", 2},
            {kBasketball, "Basketball", "BASK", 3},
            {kRugby, "Rugby", "RUGB", 4},
            {kHandball, "Handball", "HAND", 5},
            {kVolleyball, "Volley-ball", "VOLL", 6}};
}

// The order carries meaning. Competitions of one sport must stand together, because build()
// restarts its numbering when the sport changes, and each entry lines up with a weight in
// pickCompetition, 17 in both lists.
std::vector<CompetitionSeed> competitionCatalogue() {
    // Three European competitions carry ids of the app's default top-football group, so that
    // the group shows in the sports and open-bets lists.
    return {
        {1001, kFootball, "Ligue 1", "fr",
         {"Paris SG", "Marseille", "Lyon", "Lille", "Monaco", "Nice", "Rennes", "Lens", "Nantes", "Strasbourg",
          "Toulouse", "Montpellier", "Reims", "Brest", "Le Havre", "Auxerre", "Angers", "Saint-Étienne"}},
        {1002, kFootball, "Ligue 2", "fr",
         {"Lorient", "Metz", "Paris FC", "Guingamp", "Caen", "Bastia", "Grenoble", "Amiens", "Laval", "Pau",
          "Rodez", "Dunkerque", "Annecy", "Troyes", "Clermont", "Red Star"}},
        {1003, kFootball, "Premier League", "gb",
         {"Arsenal", "Liverpool", "Manchester City", "Chelsea", "Tottenham", "Manchester United", "Newcastle",
          "Aston Villa", "Brighton", "West Ham", "Everton", "Fulham"}},
        {1004, kFootball, "LaLiga", "es",
         {"Real Madrid", "FC Barcelone", "Atlético Madrid", "Séville", "Villarreal", "Real Sociedad", "Betis",
          "Valence", "Athletic Bilbao", "Gérone"}},
        {255, kFootball, "Serie A", "it",
         {"Inter Milan", "AC Milan", "Juventus", "Naples", "AS Rome", "Lazio", "Atalanta", "Fiorentina", "Bologne",
          "Turin"}},
        {256, kFootball, "Bundesliga", "de",
         {"Bayern Munich", "Dortmund", "Leverkusen", "Leipzig", "Stuttgart", "Francfort", "Wolfsburg",
          "Fribourg"}},
        {262, kFootball, "Ligue des Champions", "eu",
         {"Paris SG", "Real Madrid", "Bayern Munich", "Manchester City", "Inter Milan", "FC Barcelone", "Arsenal",
          "Benfica", "Porto", "Ajax", "Celtic", "Salzbourg"}},
        {6001, kTennis, "Rolex Paris Masters", "fr",
         {"Sinner J.", "Alcaraz C.", "Djokovic N.", "Zverev A.", "Medvedev D.", "Rune H.", "Fils A.",
          "Humbert U.", "Mannarino A.", "Monfils G.", "Ruud C.", "Fritz T."}},
        {6002, kTennis, "WTA Finals", "sa",
         {"Sabalenka A.", "Swiatek I.", "Gauff C.", "Rybakina E.", "Pegula J.", "Paolini J.", "Garcia C.",
          "Cornet A."}},
        {11001, kBasketball, "Betclic Élite", "fr",
         {"Monaco", "ASVEL", "Paris Basketball", "Strasbourg", "Dijon", "Le Mans", "Nanterre 92", "Cholet",
          "Bourg-en-Bresse", "Limoges"}},
        {11002, kBasketball, "NBA", "us",
         {"Boston Celtics", "Denver Nuggets", "Los Angeles Lakers", "Golden State Warriors", "Milwaukee Bucks",
          "San Antonio Spurs", "New York Knicks", "Miami Heat", "Phoenix Suns", "Dallas Mavericks"}},
        {11003, kBasketball, "Euroligue", "eu",
         {"Real Madrid", "Fenerbahçe", "Olympiakos", "Panathinaïkos", "Monaco", "ASVEL", "Milan", "Barcelone"}},
        {12001, kRugby, "Top 14", "fr",
         {"Toulouse", "La Rochelle", "Racing 92", "Stade Français", "Bordeaux-Bègles", "Toulon", "Clermont",
          "Castres", "Lyon", "Pau", "Montpellier", "Bayonne", "Perpignan", "Vannes"}},
        {12002, kRugby, "Pro D2", "fr",
         {"Oyonnax", "Brive", "Agen", "Grenoble", "Béziers", "Provence Rugby", "Colomiers", "Dax"}},
        {12003, kRugby, "Tournoi des Six Nations", "eu",
         {"France", "Irlande", "Angleterre", "Écosse", "Pays de Galles", "Italie"}},
        {13001, kHandball, "Liqui Moly Starligue", "fr",
         {"Paris SG Handball", "Montpellier", "Nantes", "Aix", "Chambéry", "Toulouse", "Nîmes", "Dunkerque"}},
        {13002, kHandball, "EHF Ligue des Champions", "eu",
         {"Barcelone", "Kiel", "Veszprém", "Magdebourg", "Aalborg", "Kielce", "Paris SG Handball", "Nantes"}},
    };
}

// Other code uses these ids as bare numbers: 1 and 8 take their winner from the score, while 10 is
// restricted to single bets and is the type leadWithSpecialMarket looks for. A type without a
// description carries none, not an empty text.
std::vector<UniverseMarketType> marketTypeCatalogue() {
    return {{1, "1N2", std::string("Résultat du match à la fin du temps réglementaire"), false},
            {2, "Double chance", std::string("Deux résultats sur trois couverts par un seul pari"), false},
            {3, "Plus/Moins", std::string("Nombre total de points ou de buts du match"), false},
            {4, "Les deux équipes marquent", std::nullopt, false},
            {5, "Mi-temps/Fin de match", std::string("Résultat à la mi-temps et à la fin du match"), false},
            {6, "Score exact", std::nullopt, false},
            {7, "Buteur", std::string("Joueur qui marque au moins un but"), true},
            {8, "Face à face", std::string("Vainqueur du match, prolongations incluses"), false},
            {9, "Handicap", std::string("Résultat après application du handicap"), false},
            {10, "Pari spécial", std::string("Marché réservé aux paris simples"), false},
            {11, "Nombre de sets", std::nullopt, false},
            {12, "Vainqueur du 1er set", std::nullopt, true}};
}


// Shared by the ordinary scorer markets, which draw names from it, and the big fixture's, which
// step through it.
const std::vector<std::string>& scorerSurnames() {
    static const std::vector<std::string> names{"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard",
                                                "Petit", "Durand", "Leroy", "Moreau", "Simon", "Laurent",
                                                "Lefebvre", "Michel", "Garcia", "David", "Bertrand", "Roux"};
    return names;
}

std::string decimalText(double value) {
    // French decimal comma, as labels show it.
    std::string text = std::to_string(value);
    // std::to_string gives six decimals, so 2.5 arrives as 2.500000 and is cut back to 2.5, while
    // 3 is cut to its point and then loses that too. The point stops the trimming, so the zeros of
    // a whole number such as 100 stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Builds every event with its markets; one instance per universe so the draws follow the seed.
class Builder {
public:
    // The engine is seeded once. The C++ standard fixes its number sequence but not the
    // distributions built on it, so a seed repeats its universe as long as the standard library is
    // the same.
    explicit Builder(const UniverseSettings& settings) : m_settings(settings), m_random(settings.seed) {}

    SportsUniverse build() {
        SportsUniverse universe;
        universe.sports = sportsCatalogue();
        universe.marketTypes = marketTypeCatalogue();
        universe.poolTypes = poolTypeCatalogue();
        std::int64_t order = 0;
        std::int64_t previousSport = 0;
        for (const CompetitionSeed& seed : competitionCatalogue()) {
            // Ranks restart at 1 with each sport: the seven football competitions get 1 to 7, then
            // tennis begins at 1 again. The starting value 0 of previousSport is no sport's id.
            order = seed.sportId == previousSport ? order + 1 : 1;
            previousSport = seed.sportId;
            universe.competitions.push_back({seed.id, seed.sportId, seed.name, seed.flag, order, seed.teams});
        }

        const bool large = m_settings.profile == DatabaseProfile::large;
        const int upcomingCount = large ? 8000 : 48;
        const int finishedCount = large ? 900 : 40;
        const std::int64_t now = m_settings.referenceEpochSeconds;
        for (int i = 0; i < upcomingCount; ++i) {
            // Kick-offs on the five-minute marks of the next two weeks, never in the first hour.
            const std::int64_t start = (now + kHour + uniform(0, 14 * kDay - 2 * kHour)) / (5 * kMinute) * (5 * kMinute);
            // The loop index goes along because pickCompetition places the first events by it.
            universe.upcoming.push_back(makeEvent(universe, pickCompetition(universe, i), start, false));
        }
        for (int i = 0; i < finishedCount; ++i) {
            // Between eight days and four hours back, rounded down to a multiple of 300 seconds.
            // The longest event lasts three hours, so a finished event ended before the reference
            // time.
            const std::int64_t start = (now - 8 * kDay + uniform(0, 8 * kDay - 4 * kHour)) / (5 * kMinute) * (5 * kMinute);
            universe.finished.push_back(makeEvent(universe, pickCompetition(universe, i), start, true));
        }
        // Has to come before the sort, because it changes start times. Without the setting the
        // kick-offs stay as drawn.
        if (m_settings.firstKickoffEpochSeconds) bringForwardEachSportsFirstEvent(universe, *m_settings.firstKickoffEpochSeconds);
        // Ids are unique, so breaking ties on them leaves one possible order, and the result
        // doesn't hang on how std::sort treats equal elements.
        const auto byStart = [](const UniverseEvent& a, const UniverseEvent& b) {
            return a.startEpochSeconds != b.startEpochSeconds ? a.startEpochSeconds < b.startEpochSeconds : a.id < b.id;
        };
        std::sort(universe.upcoming.begin(), universe.upcoming.end(), byStart);
        std::sort(universe.finished.begin(), universe.finished.end(), byStart);
        // The soonest event stays open to bets, so a walk can always bet on the lists' first row.
        if (!universe.upcoming.empty() && !universe.upcoming.front().markets.empty()) {
            // Status 1 for a market and 2 for an outcome are the open values in addMarket, whose
            // random suspensions may have set others.
            UniverseMarket& first = universe.upcoming.front().markets.front();
            first.statusRef = 1;
            for (UniverseOutcome& outcome : first.outcomes) outcome.status = 2;
        }
        // Numbered after the sort, so the index follows start order, through the upcoming events
        // first and then the finished ones.
        std::int64_t indexList = 0;
        for (auto* events : {&universe.upcoming, &universe.finished}) {
            for (UniverseEvent& event : *events) {
                for (UniverseMarket& market : event.markets) market.indexList = ++indexList;
            }
        }

        // Takes the soonest events, capped by how many exist. The front() call below relies on
        // addEventMarkets giving each event at least one market.
        const std::size_t homeCount = std::min<std::size_t>(large ? 12 : 6, universe.upcoming.size());
        for (std::size_t i = 0; i < homeCount; ++i) universe.homeMarketIds.push_back(universe.upcoming[i].markets.front().id);

        // With boosted odds off their draws are not taken: the events stay the same, but the
        // random parts of the pool grids that follow differ.
        if (m_settings.boostedOdds) addBoostedOdds(universe, large ? 40 : 4, large ? 30 : 4);
        // From here on pool matches point into the two event vectors. Later steps may edit events
        // in place but must not add, remove or sort them.
        addPoolGrids(universe);
        // Runs after home rows, boosts and pools, because it has to leave alone the events they
        // name.
        leadWithSpecialMarket(universe, 2);
        // Comes last so that its markets get list indexes and counted ids after the existing ones.
        addWideEvent(universe);
        return universe;
    }

private:
    // Both bounds can come out, and low must not exceed high.
    std::int64_t uniform(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(m_random);
    }
    double real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    // Takes a draw whatever the answer, so changing a probability keeps the sequence in step
    // unless the branch it guards draws as well.
    bool chance(double probability) { return real(0.0, 1.0) < probability; }

    // Football carries about half of the offer, as in a real catalogue.
    const UniverseCompetition& pickCompetition(const SportsUniverse& universe, int index) {
        // One weight per competition, in catalogue order. The football entries add up to 51 of 87.
        static const std::vector<int> weights{14, 7, 9, 6, 6, 5, 4, 5, 3, 4, 5, 3, 5, 3, 2, 4, 2};
        // The first events take the competitions in turn, so each has one even in the small
        // profile: of 48 upcoming events, 17 are placed this way and 31 are drawn by weight.
        if (index < static_cast<int>(universe.competitions.size())) return universe.competitions[index];
        std::discrete_distribution<int> pick(weights.begin(), weights.end());
        return universe.competitions[pick(m_random)];
    }

    // Football, rugby and handball have no case of their own and last two hours.
    static std::int64_t durationOf(std::int64_t sportId) {
        switch (sportId) {
            case kTennis: return 3 * kHour;
            case kBasketball: return 2 * kHour + 30 * kMinute;
            default: return 2 * kHour;
        }
    }

    // Weights are relative chances. A price is the total over the outcome's weight, lowered by the
    // margin: two equal weights give 2 / 1.07 = 1.87 each instead of 2.00. Prices are rounded to
    // two decimals and held at 1.01 or more.
    std::vector<double> odds(const std::vector<double>& weights, double margin = 1.07) {
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        std::vector<double> result;
        for (double weight : weights) {
            const double value = total / (weight * margin);
            result.push_back(std::max(1.01, std::round(value * 100.0) / 100.0));
        }
        return result;
    }

    // The count must match the labels that go with the weights.
    std::vector<double> randomWeights(std::size_t count) {
        std::vector<double> weights;
        for (std::size_t i = 0; i < count; ++i) weights.push_back(real(0.5, 3.0));
        return weights;
    }

    // The weights need at least as many entries as the labels, while winners may be shorter or
    // empty: a missing one becomes 3, which is neither a side nor the draw. The returned reference
    // points into the event's market list, so adding another market can invalidate it.
    UniverseMarket& addMarket(UniverseEvent& event, std::string label, std::optional<std::string> handicap,
                              std::int64_t templateId, std::int64_t typeId, const std::vector<std::string>& labels,
                              const std::vector<double>& weights, const std::vector<std::int64_t>& winners = {}) {
        UniverseMarket market;
        market.id = ++m_marketId;
        market.eventId = event.id;
        market.label = std::move(label);
        market.handicap = std::move(handicap);
        market.templateId = templateId;
        market.marketTypeId = typeId;
        // The market is not in the list yet, so size() counts the earlier ones and the first
        // market gets 1.
        market.position = static_cast<std::int64_t>(event.markets.size()) + 1;
        // A boosted event carries its boost on its first market and on no other.
        market.boostEnabled = event.boostEnabled && market.position == 1;
        // About three markets in a hundred are suspended (3), which also closes their outcomes
        // below.
        market.statusRef = chance(0.03) ? 3 : 1;
        if (typeId == 10) market.exclusion = std::string("SIMPLE_ONLY");
        const std::vector<double> prices = odds(weights);
        // Decided once per market, so its outcomes have betting shares together or not at all.
        const bool withShares = chance(0.4);
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        std::int64_t shareLeft = 100;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            UniverseOutcome outcome;
            outcome.position = static_cast<std::int64_t>(i) + 1;
            outcome.label = labels[i];
            outcome.odds = prices[i];
            // Status 1 is suspended and 2 open. A suspended market settles this without a draw,
            // because the second test is then skipped.
            outcome.status = market.statusRef == 3 || chance(0.02) ? 1 : 2;
            outcome.winner = i < winners.size() ? winners[i] : 3;
            outcome.trend = uniform(-1, 1);
            // Winner 1 ties the outcome to the home side and 2 to the away side; the draw (0) and
            // the default 3 have no team.
            if (outcome.winner == 1) outcome.team = event.home;
            if (outcome.winner == 2) outcome.team = event.away;
            if (withShares) {
                // The last outcome takes what the others left, so the shares sum to 100 in spite
                // of rounding: three equal weights give 33, 33 and 34.
                const std::int64_t share = i + 1 == labels.size()
                                               ? shareLeft
                                               : std::min<std::int64_t>(shareLeft, std::llround(100.0 * weights[i] / total));
                outcome.percentage = share;
                shareLeft -= share;
            }
            market.outcomes.push_back(std::move(outcome));
        }
        event.markets.push_back(std::move(market));
        return event.markets.back();
    }

    void addFootballMarkets(UniverseEvent& event) {
        // These three weights also feed the double chance and handicap markets, so those rest on
        // the same view of the match as the result.
        const double home = real(0.8, 2.6);
        const double away = real(0.6, 2.2);
        const double draw = real(0.8, 1.2);
        // Must stay first: home rows, boosts and pool matches read front(), and the pools rely on
        // its three outcomes in the order home, draw, away.
        addMarket(event, "1N2", std::nullopt, 3, 1, {event.home, "Nul", event.away}, {home, draw, away}, {1, 0, 2});
        addMarket(event, "Double chance", std::nullopt, 3, 2, {"1N", "12", "N2"}, {home + draw, home + away, draw + away});
        for (const double line : {1.5, 2.5, 3.5}) {
            const std::string text = decimalText(line);
            const double over = 3.2 - line + real(-0.3, 0.3);
            addMarket(event, "Plus/Moins " + text + " buts", text, 2, 3, {"Plus de " + text, "Moins de " + text},
                      {over, 1.0});
        }
        addMarket(event, "Les deux équipes marquent", std::nullopt, 2, 4, {"Oui", "Non"}, {real(0.8, 1.4), 1.0});
        std::vector<std::string> halfFull;
        // Builds the nine half-time and full-time pairs from 1/1 and 1/N to 2/2; the nine weights
        // asked for below have to match that number.
        for (const char* first : {"1", "N", "2"}) {
            for (const char* second : {"1", "N", "2"}) halfFull.push_back(std::string(first) + "/" + second);
        }
        addMarket(event, "Mi-temps/Fin de match", std::nullopt, 4, 5, halfFull, randomWeights(9));
        const std::vector<std::string> scores{"1-0", "2-0", "2-1", "3-0", "3-1", "3-2", "0-0", "1-1",
                                              "2-2", "0-1", "0-2", "1-2", "0-3", "1-3", "2-3", "Autre"};
        addMarket(event, "Score exact", std::nullopt, 5, 6, scores, randomWeights(scores.size()));
        std::vector<std::string> scorers;
        const auto& names = scorerSurnames();
        for (int i = 0; i < 8; ++i) {
            // Even places go to the home side and odd ones to the away side, four each.
            const std::string& team = i % 2 == 0 ? event.home : event.away;
            scorers.push_back(names[static_cast<std::size_t>(uniform(0, static_cast<std::int64_t>(names.size()) - 1))] +
                              " (" + team + ")");
        }
        addMarket(event, "Buteur", std::nullopt, 1, 7, scorers, randomWeights(8));
        // A goal taken from the home side lowers its weight and raises the away side's, starting
        // from the weights of the first market.
        addMarket(event, "Handicap -1", std::string("-1"), 3, 9, {event.home + " (-1)", "Nul (-1)", event.away + " (+1)"},
                  {home * 0.6, draw, away * 1.6}, {1, 0, 2});
    }

    // The first market of each case is a match result, type 1 or 8, which settle() derives from
    // the score and later steps read through front(). The special market is added last, to about
    // three events in ten, so its draw comes after the others.
    void addEventMarkets(UniverseEvent& event) {
        switch (event.sportId) {
            case kFootball:
                addFootballMarkets(event);
                break;
            case kTennis: {
                // The same weight prices the match and the first set, so both markets have the
                // same favourite.
                const double left = real(0.5, 2.0);
                addMarket(event, "Face à face", std::nullopt, 2, 8, {event.home, event.away}, {left, 1.0}, {1, 2});
                addMarket(event, "Vainqueur du 1er set", std::nullopt, 2, 12, {event.home, event.away}, {left, 1.0}, {1, 2});
                addMarket(event, "Nombre de sets", std::nullopt, 2, 11, {"2 sets", "3 sets"}, {1.6, 1.0});
                addMarket(event, "Score exact", std::nullopt, 5, 6, {"2-0", "2-1", "1-2", "0-2"}, randomWeights(4));
                addMarket(event, "Plus/Moins 22,5 jeux", std::string("22,5"), 2, 3, {"Plus de 22,5", "Moins de 22,5"},
                          {1.0, 1.0});
                break;
            }
            case kBasketball: {
                const double left = real(0.5, 2.0);
                addMarket(event, "Face à face", std::nullopt, 2, 8, {event.home, event.away}, {left, 1.0}, {1, 2});
                addMarket(event, "Plus/Moins 162,5 points", std::string("162,5"), 2, 3,
                          {"Plus de 162,5", "Moins de 162,5"}, {1.0, 1.0});
                addMarket(event, "Handicap -5,5", std::string("-5,5"), 2, 9, {event.home + " (-5,5)", event.away + " (+5,5)"},
                          {1.0, 1.0}, {1, 2});
                addMarket(event, "Mi-temps/Fin de match", std::nullopt, 4, 5,
                          {"1/1", "1/N", "1/2", "N/1", "N/N", "N/2", "2/1", "2/N", "2/2"}, randomWeights(9));
                addMarket(event, "Score exact (écart)", std::nullopt, 1, 6,
                          {"1 à 5 pts " + event.home, "6 à 10 pts " + event.home, "11 pts et + " + event.home,
                           "1 à 5 pts " + event.away, "6 à 10 pts " + event.away, "11 pts et + " + event.away},
                          randomWeights(6));
                break;
            }
            default: {
                // Rugby and handball land here. The draw weighs 0.15 against 1.0 for the away
                // side, which gives it odds of about 12 to 23. In the double chance market, 1.15
                // is those two weights added.
                const double home = real(0.8, 2.6);
                addMarket(event, "1N2", std::nullopt, 3, 1, {event.home, "Nul", event.away}, {home, 0.15, 1.0}, {1, 0, 2});
                addMarket(event, "Double chance", std::nullopt, 3, 2, {"1N", "12", "N2"}, {home + 0.15, home + 1.0, 1.15});
                // Used both in the labels and as the handicap value, so it already has the decimal
                // comma.
                const std::string line = event.sportId == kRugby ? "45,5" : "55,5";
                addMarket(event, "Plus/Moins " + line + " points", line, 2, 3, {"Plus de " + line, "Moins de " + line},
                          {1.0, 1.0});
                addMarket(event, "Mi-temps/Fin de match", std::nullopt, 4, 5,
                          {"1/1", "1/N", "1/2", "N/1", "N/N", "N/2", "2/1", "2/N", "2/2"}, randomWeights(9));
                addMarket(event, "Écart final", std::nullopt, 1, 9,
                          {event.home + " 1-7", event.home + " 8-14", event.home + " 15+", event.away + " 1-7",
                           event.away + " 8-14", event.away + " 15+"},
                          randomWeights(6));
                break;
            }
        }
        // A market type that the event lists leave out.
        if (chance(0.3)) addMarket(event, "Pari spécial", std::nullopt, 3, 10, {"Oui", "Non", "Remboursé"}, {1.0, 1.0, 0.1});
    }

    // The form is home, dash, away without spaces, because settle() splits at the dash. In tennis
    // one side has two sets and the other none or one, so no match ends level.
    std::string scoreOf(std::int64_t sportId) {
        switch (sportId) {
            case kFootball: return std::to_string(uniform(0, 4)) + "-" + std::to_string(uniform(0, 3));
            case kTennis: return chance(0.5) ? "2-" + std::to_string(uniform(0, 1)) : std::to_string(uniform(0, 1)) + "-2";
            case kBasketball: return std::to_string(uniform(70, 120)) + "-" + std::to_string(uniform(70, 120));
            case kRugby: return std::to_string(uniform(6, 40)) + "-" + std::to_string(uniform(3, 35));
            default: return std::to_string(uniform(22, 38)) + "-" + std::to_string(uniform(22, 38));
        }
    }

    // Needs the markets in place, since it fills their winningPosition: left empty while waiting,
    // 0 when cancelled, otherwise the winning outcome's place counted from 1.
    void settle(UniverseEvent& event) {
        event.score = scoreOf(event.sportId);
        const auto dash = event.score.find('-');
        const long home = std::stol(event.score.substr(0, dash));
        const long away = std::stol(event.score.substr(dash + 1));
        for (UniverseMarket& market : event.markets) {
            if (chance(0.08)) continue;  // not resulted yet
            // Reached by the markets that passed the test above, so about 8 in 100 wait and just
            // under 3 in 100 are cancelled.
            if (chance(0.03)) {
                market.winningPosition = 0;  // cancelled
                continue;
            }
            // The results generator applies the same rule to the offer's own events: an away win
            // is position 3 with three outcomes and 2 with two.
            if (market.marketTypeId == 1 || market.marketTypeId == 8) {
                const bool threeWay = market.outcomes.size() == 3;
                market.winningPosition = home > away ? 1 : home == away ? 2 : (threeWay ? 3 : 2);
            } else {
                // Other markets draw a winner of their own, without looking at the score.
                market.winningPosition = uniform(1, static_cast<std::int64_t>(market.outcomes.size()));
            }
        }
    }

    // Moves without a random draw: the events stay as drawn, only these kick-offs change (and,
    // with the order, which events the later picks of boosts, grids and home rows meet first).
    static void bringForwardEachSportsFirstEvent(SportsUniverse& universe, std::int64_t kickoff) {
        // The pointers into the vector hold because nothing is added or moved before this function
        // ends.
        std::map<std::int64_t, UniverseEvent*> first;
        for (UniverseEvent& event : universe.upcoming) {
            auto& soonest = first[event.sportId];
            // The strict comparison keeps the first-made event when two start together.
            if (!soonest || event.startEpochSeconds < soonest->startEpochSeconds) soonest = &event;
        }
        for (auto& [sport, event] : first) {
            // The end is set first because it needs the old start to keep the duration: an event
            // from 1000 to 8200 moved to 5000 ends at 12200.
            event->endEpochSeconds = kickoff + (event->endEpochSeconds - event->startEpochSeconds);
            event->startEpochSeconds = kickoff;
        }
    }

    UniverseEvent makeEvent(const SportsUniverse&, const UniverseCompetition& competition, std::int64_t start,
                            bool finished) {
        UniverseEvent event;
        // Raised before use, so the first event is 4100001. A lower id means made earlier, which
        // addWideEvent relies on.
        event.id = ++m_eventId;
        event.competitionId = competition.id;
        event.sportId = competition.sportId;
        const auto teamCount = static_cast<std::int64_t>(competition.teams.size());
        const auto home = uniform(0, teamCount - 1);
        // Stepping 1 to teamCount - 1 places round the list can't land on the home side again:
        // with 8 teams, home 6 and a step of 3 give 9 % 8 = 1.
        const auto away = (home + uniform(1, teamCount - 1)) % teamCount;
        event.home = competition.teams[static_cast<std::size_t>(home)];
        event.away = competition.teams[static_cast<std::size_t>(away)];
        event.startEpochSeconds = start;
        event.endEpochSeconds = start + durationOf(event.sportId);
        event.statId = event.id + UniverseEvent::statIdOffset;
        // Drawn before the markets are made, because addMarket reads it for the first one.
        event.boostEnabled = chance(0.2);
        // The offer's editorial texts are HTML fragments.
        if (chance(0.05)) event.editorial = "<p>Choc au sommet : <b>" + event.home + "</b> reçoit <i>" + event.away + "</i>.</p>";
        addEventMarkets(event);
        // Comes after the markets, which it settles one by one; an upcoming event takes no draws
        // here.
        if (finished) settle(event);
        return event;
    }

    // A combination of the given events' favourites, boosted by `percent`; the first event
    // names its sport and competition.
    UniverseBoostedOdds boostedOddsOf(const std::vector<const UniverseEvent*>& events, std::int64_t percent) {
        // Needs at least one event, and each event needs a first market with outcomes, because
        // front() and the favourite are read without a test.
        UniverseBoostedOdds boost;
        boost.id = ++m_boostId;
        boost.percent = percent;
        // The neutral start for a product: the selections' odds are multiplied into it one after
        // the other.
        boost.oddsBefore = 1.0;
        boost.endEpochSeconds = events.front()->startEpochSeconds;
        for (const UniverseEvent* event : events) {
            const UniverseMarket& market = event->markets.front();
            // The favourite: the outcome with the lowest odds.
            const auto best = std::min_element(market.outcomes.begin(), market.outcomes.end(),
                                               [](const auto& a, const auto& b) { return a.odds < b.odds; });
            boost.selections.push_back({event->id, market.id, best->position, best->odds, event->label(), best->label});
            boost.oddsBefore *= best->odds;
            // Betting closes at the earliest kick-off among the selections.
            boost.endEpochSeconds = std::min(boost.endEpochSeconds, event->startEpochSeconds);
        }
        boost.competitionId = events.front()->competitionId;
        boost.sportId = events.front()->sportId;
        // The product is rounded first and raised afterwards, so the two stored prices agree: 3.15
        // with 20 percent becomes 3.15 * 120 = 378, hence 3.78.
        boost.oddsBefore = std::round(boost.oddsBefore * 100.0) / 100.0;
        boost.oddsAfter = std::round(boost.oddsBefore * (100.0 + static_cast<double>(boost.percent))) / 100.0;
        boost.indexList = boost.id;
        return boost;
    }

    UniverseBoostedOdds makeBoostedOdds(const std::vector<UniverseEvent>& events, std::size_t first, std::size_t count) {
        // From 5 to 30 percent in steps of five. The selections themselves take no draw.
        const std::int64_t percent = uniform(1, 6) * 5;
        std::vector<const UniverseEvent*> picked;
        // Goes three places at a time and wraps at the end: with 48 events, a start at 42 picks
        // 42, 45 and 0. The list must not be empty.
        for (std::size_t i = 0; i < count; ++i) picked.push_back(&events[(first + i * 3) % events.size()]);
        return boostedOddsOf(picked, percent);
    }

    void addBoostedOdds(SportsUniverse& universe, int upcomingCount, int finishedCount) {
        for (int i = 0; i < upcomingCount; ++i) {
            // Starting points seven apart spread the combinations over the list; they hold two and
            // three selections in turn.
            const auto first = static_cast<std::size_t>(i * 7) % universe.upcoming.size();
            universe.boostedOdds.push_back(makeBoostedOdds(universe.upcoming, first, static_cast<std::size_t>(2 + i % 2)));
        }
        // One combination announced before its selections are published.
        UniverseBoostedOdds empty = makeBoostedOdds(universe.upcoming, 1, 1);
        // Made like the others so that it has an id, odds and a closing time; then its selections
        // are taken away.
        empty.selections.clear();
        universe.boostedOdds.push_back(std::move(empty));
        for (int i = 0; i < finishedCount; ++i) {
            const auto first = static_cast<std::size_t>(i * 5) % universe.finished.size();
            UniverseBoostedOdds boost = makeBoostedOdds(universe.finished, first, 2);
            // Here 1 is won, 0 lost and 2 cancelled. Four combinations in a row go through the
            // four cases, so the small profile has one of each.
            switch (i % 4) {
                case 0: boost.resultStatuses = {1}; break;
                case 1: boost.resultStatuses = {0}; break;
                case 2: boost.resultStatuses = {1, 0}; break;  // one leg lost: the combination is lost
                default: boost.resultStatuses = {2}; break;
            }
            universe.finishedBoostedOdds.push_back(std::move(boost));
        }
        // Follows the loops above because it counts the playable combinations they made.
        addBoostedOddsForEveryCartRule(universe);
    }

    // Combinations that give every rule of the boosted-odds cart its data, drawn from no random
    // number so the rest of the universe stays as the seed made it: more playable combinations
    // than a cart may hold, one over several sports and competitions, one below the price floor,
    // and one published under a new id with every offer, which the next offer withdraws.
    void addBoostedOddsForEveryCartRule(SportsUniverse& universe) {
        const auto& events = universe.upcoming;
        // Wraps around, so a short list repeats events instead of running past its end.
        const auto at = [&events](std::size_t index) { return &events[index % events.size()]; };
        std::size_t playable = 0;
        for (const auto& boost : universe.boostedOdds) playable += boost.selections.empty() ? 0 : 1;
        // The small profile arrives with four playable combinations and gets six more; the large
        // one has forty and skips the loop. The percentages cycle through 10, 15 and 20.
        for (std::size_t next = 0; playable < kPlayableBoostedOdds; ++playable, ++next) {
            universe.boostedOdds.push_back(boostedOddsOf({at(2 + next * 5), at(4 + next * 5)}, 10 + 5 * static_cast<std::int64_t>(next % 3)));
        }

        const auto otherSport = std::find_if(events.begin(), events.end(),
                                             [&](const UniverseEvent& e) { return e.sportId != events.front().sportId; });
        // When the whole offer belongs to one sport there is no such event, and this combination
        // is left out.
        if (otherSport != events.end()) {
            UniverseBoostedOdds multi = boostedOddsOf({&events.front(), &*otherSport}, 20);
            // boostedOddsOf took both references from the first event, so they are replaced here.
            multi.sportId = kSeveralSportsOrCompetitions;
            multi.competitionId = kSeveralSportsOrCompetitions;
            universe.boostedOdds.push_back(std::move(multi));
        }

        UniverseBoostedOdds belowFloor = boostedOddsOf({at(3)}, 5);
        // Overwrites the computed odds, so the stored prices don't follow from the selection. The
        // raised 1.05 stays under the 1.50 minimum in the offer's info row.
        belowFloor.oddsBefore = 1.0;
        belowFloor.oddsAfter = 1.05;
        universe.boostedOdds.push_back(std::move(belowFloor));

        UniverseBoostedOdds withdrawn = boostedOddsOf({at(5), at(6)}, 25);
        // Replaces the id from the counter: seed 1234 gives 9234, and a seed with other last
        // digits gives another id. The list index follows, as it does in boostedOddsOf.
        withdrawn.id = kRepublishedBoostedOddsBaseId + static_cast<std::int64_t>(m_settings.seed % 1000);
        withdrawn.indexList = withdrawn.id;
        universe.boostedOdds.push_back(std::move(withdrawn));
    }

    // The draw of `type` in `slot`: its numbers follow from the slot, so a draw keeps them from
    // open to resulted; it closes at the slot's closing time.
    UniversePoolGrid makeGrid(const UniversePoolType& type, std::size_t typeIndex, std::int64_t slot,
                              const std::vector<const UniverseEvent*>& football, std::size_t first, std::int64_t statusId) {
        UniversePoolGrid grid;
        grid.typeId = type.id;
        // The last digit tells the pool type and the rest the slot: slot 3456 and the second type
        // give 34562. That leaves room for nine types.
        grid.drawNumber = slot * 10 + static_cast<std::int64_t>(typeIndex) + 1;
        grid.id = grid.drawNumber;
        grid.gridNumber = slot % 10000;
        grid.gameId = type.productId;
        grid.poolId = grid.drawNumber;
        grid.statusId = statusId;
        grid.sortOrder = ++m_gridCount;
        // The amount is drawn when there is a jackpot, from 50000 to 1000000 in steps of 50000.
        if (chance(0.5)) grid.jackpot = std::to_string(uniform(1, 20) * 50000) + " €";
        grid.endEpochSeconds = PoolDrawSchedule::closingTime(slot);
        // The modulo reuses matches when there are fewer than the type asks for, and an empty list
        // gives a grid without matches.
        for (std::int64_t i = 0; i < type.eventsCount && !football.empty(); ++i) {
            const UniverseEvent* event = football[(first + static_cast<std::size_t>(i)) % football.size()];
            UniversePoolMatch match;
            match.lineId = ++m_poolLineId;
            match.event = event;
            match.marketId = event->markets.front().id;
            const double home = real(20, 60);
            const double draw = real(15, 35);
            // The away side weighs a fixed 35 and takes the remainder, so the three shares sum to
            // 100: home 40 and draw 25 give 40, 25 and 35.
            const auto homeShare = std::llround(home * 100.0 / (home + draw + 35.0));
            const auto drawShare = std::llround(draw * 100.0 / (home + draw + 35.0));
            match.percentages = {homeShare, drawShare, 100 - homeShare - drawShare};
            // An open grid (1) shows no results. A waiting grid carries those of its settled
            // matches but is not marked completed below.
            if (statusId != 1) {
                const auto& winning = event->markets.front().winningPosition;
                if (winning && *winning == 0) {
                    match.result = "A";
                    match.statusId = 5;
                } else if (winning) {
                    // Winning positions 1 to 3 become places 0 to 2 here, which holds because a
                    // football event's first market has three outcomes.
                    match.result = std::vector<std::string>{"1", "N", "2"}[static_cast<std::size_t>(*winning - 1)];
                    match.score = event->score;
                }
            }
            grid.matches.push_back(std::move(match));
        }
        // all_of is true for an empty list, so a resulted grid without matches counts as
        // completed.
        grid.completed = statusId == 0 && std::all_of(grid.matches.begin(), grid.matches.end(),
                                                      [](const auto& m) { return m.result.has_value(); });
        return grid;
    }

    // Each type's draws around the pool clock: the next to close is open on the soonest
    // matches that start a quarter of an hour after it closes; the one before waits for its
    // results and the one before that is resulted (on finished matches), so that every state
    // is there at any hour of a long run.
    void addPoolGrids(SportsUniverse& universe) {
        // The pool clock may run apart from the time the events are placed around; without its own
        // value it falls back to that time.
        const std::int64_t now = m_settings.poolEpochSeconds.value_or(m_settings.referenceEpochSeconds);
        const std::int64_t openSlot = PoolDrawSchedule::nextSlot(now);
        std::vector<const UniverseEvent*> upcoming;
        std::vector<const UniverseEvent*> finished;
        // A resulted grid names only matches whose result is in, so that it is complete and pays.
        std::vector<const UniverseEvent*> settled;
        for (const auto& event : universe.upcoming) {
            if (event.sportId == kFootball && event.startEpochSeconds >= PoolDrawSchedule::closingTime(openSlot) + 15 * kMinute) {
                upcoming.push_back(&event);
            }
        }
        for (const auto& event : universe.finished) {
            if (event.sportId != kFootball) continue;
            finished.push_back(&event);
            if (!event.markets.empty() && event.markets.front().winningPosition) settled.push_back(&event);
        }
        // Starts each type three matches further on than the one before.
        std::size_t offset = 0;
        for (std::size_t typeIndex = 0; typeIndex < universe.poolTypes.size(); ++typeIndex) {
            const UniversePoolType& type = universe.poolTypes[typeIndex];
            // Past the offer's last football match no draw opens.
            if (!upcoming.empty()) universe.poolGrids.push_back(makeGrid(type, typeIndex, openSlot, upcoming, offset, 1));
            // The last argument is the status: 1 open, 3 waiting, 0 resulted. Waiting grids start
            // half a list further on than the resulted ones, on the finished matches whether
            // settled or not.
            universe.poolGrids.push_back(makeGrid(type, typeIndex, openSlot - 1, finished, offset + finished.size() / 2, 3));
            universe.poolGrids.push_back(makeGrid(type, typeIndex, openSlot - 2, settled, offset, 0));
            offset += 3;
        }
        // A waiting grid whose last match has no outcome rows yet.
        for (auto& grid : universe.poolGrids) {
            // One waiting grid is enough, hence the break. The offer generator then writes no
            // outcomes for that match.
            if (grid.statusId == 3 && !grid.matches.empty()) {
                grid.matches.back().hasOutcomes = false;
                break;
            }
        }
        // The last grid pushed is the resulted one of the last type. Its completed flag was worked
        // out earlier and stays as it is, but poolRanks gives a cancelled draw no ranks.
        universe.poolGrids.back().cancelled = true;
        // Copies the resulted grids, so they must be in the list by now.
        addPastPoolGrids(universe);
    }

    // Each type's resulted draw again one to five weeks earlier, so the results can be filtered
    // over several weeks: every other week with a jackpot, one week in four cancelled. Draws no
    // random number, so the rest of the universe stays as the seed makes it.
    void addPastPoolGrids(SportsUniverse& universe) {
        constexpr std::int64_t kWeeks = 5;
        constexpr std::int64_t kSlotsPerWeek = 7 * kDay / PoolDrawSchedule::periodSeconds;
        std::int64_t typeIndex = 0;
        for (const UniversePoolType& type : universe.poolTypes) {
            const auto resulted = std::find_if(universe.poolGrids.begin(), universe.poolGrids.end(), [&](const auto& grid) {
                return grid.typeId == type.id && grid.statusId == 0;
            });
            // A type without a resulted grid has no model to copy and is passed over.
            if (resulted == universe.poolGrids.end()) continue;
            for (std::int64_t week = 1; week <= kWeeks; ++week) {
                // The copy keeps the matches, so the past draws point to the same finished events
                // as their model.
                UniversePoolGrid grid = *resulted;
                // Taking off whole slots times ten leaves the type digit alone, so the number
                // agrees with the earlier closing time set below.
                grid.drawNumber -= week * kSlotsPerWeek * 10;
                grid.id = grid.drawNumber;
                grid.poolId = grid.drawNumber;
                // Dividing by ten drops the type digit and gives back the slot, as makeGrid uses
                // it.
                grid.gridNumber = (grid.drawNumber / 10) % 10000;
                grid.sortOrder = ++m_gridCount;
                grid.endEpochSeconds -= week * 7 * kDay;
                // Weeks 1, 3 and 5 have a jackpot; for the first type in week 3 it is (3 + 0) *
                // 100000 = 300000.
                grid.jackpot = week % 2 == 1 ? std::optional<std::string>(std::to_string((week + typeIndex) * 100000) + " €")
                                             : std::nullopt;
                // Overwrites the flag copied from the model. With three types, the first has week
                // 3 cancelled, the second week 2 and the third weeks 1 and 5.
                grid.cancelled = (week + typeIndex) % 4 == 3;
                universe.pastPoolGrids.push_back(std::move(grid));
            }
            ++typeIndex;
        }
    }

    // A few events whose first market is the special type, which the event lists leave out. Only
    // events that no home row, boost or pool grid names, so those keep their markets; no draw is
    // taken, so the rest of the universe stays as the seed makes it.
    static void leadWithSpecialMarket(SportsUniverse& universe, int count) {
        // Collects the events that a home row, boost or pool match names; their first market must
        // stay what it was when they were picked.
        std::set<std::int64_t> named;
        for (const auto& event : universe.upcoming) {
            for (const auto& market : event.markets) {
                if (std::find(universe.homeMarketIds.begin(), universe.homeMarketIds.end(), market.id) !=
                    universe.homeMarketIds.end()) {
                    named.insert(event.id);
                }
            }
        }
        for (const auto& boost : universe.boostedOdds) {
            for (const auto& selection : boost.selections) named.insert(selection.eventId);
        }
        for (const auto& grid : universe.poolGrids) {
            for (const auto& match : grid.matches) {
                if (match.event) named.insert(match.event->id);
            }
        }
        // Goes from the latest event backwards, so the early rows of the lists are the last to be
        // touched. If fewer than count events qualify, it changes those and stops.
        for (auto event = universe.upcoming.rbegin(); event != universe.upcoming.rend() && count > 0; ++event) {
            auto& markets = event->markets;
            const auto special = std::find_if(markets.begin(), markets.end(),
                                              [](const UniverseMarket& market) { return market.marketTypeId == 10; });
            // Passing over football keeps a match result first in the event that addWideEvent
            // extends.
            if (event->sportId == kFootball || named.count(event->id) || special == markets.end()) continue;
            // Brings the special market to the front and shifts the ones before it back by one, in
            // the same order: A, B, S becomes S, A, B.
            std::rotate(markets.begin(), special, special + 1);
            for (std::size_t i = 0; i < markets.size(); ++i) {
                // Positions were given at creation and have to follow the new order. The boost
                // flag belonged to the old first market, so it is cleared.
                markets[i].position = static_cast<std::int64_t>(i) + 1;
                markets[i].boostEnabled = false;
            }
            --count;
        }
    }

    // A big fixture: the first-made football event that is not the soonest (so the lists' first
    // rows stay as they were) gets markets up to 150, about 1,000 outcomes, in every template,
    // with a few suspended outcomes. Its first market is kept, so home rows, boosts and grids
    // that name it are unchanged; the added markets take ids after every other one and no draw,
    // so the rest of the universe stays as the seed makes it. The first added market is
    // published under a new id with every offer, which the next offer withdraws; since the
    // event is the first-made one, it stays the same event from one offer to the next.
    void addWideEvent(SportsUniverse& universe) {
        if (universe.upcoming.size() < 2) return;
        UniverseEvent* wide = nullptr;
        for (auto event = universe.upcoming.begin() + 1; event != universe.upcoming.end(); ++event) {
            // Ids count up as events are made, so the lowest one is the first-made event.
            if (event->sportId == kFootball && (!wide || event->id < wide->id)) wide = &*event;
        }
        if (!wide) return;
        std::int64_t indexList = 0;
        for (const auto* events : {&universe.upcoming, &universe.finished}) {
            for (const UniverseEvent& event : *events) {
                // Finds the highest index in use, so the added markets continue after it without a
                // clash.
                for (const UniverseMarket& market : event.markets) indexList = std::max(indexList, market.indexList);
            }
        }
        static const std::vector<std::string> periods{"1ère mi-temps", "2e mi-temps", "0-15 min", "15-30 min",
                                                      "30-45 min",     "45-60 min",   "60-75 min", "75-90 min"};
        const auto& names = scorerSurnames();
        std::int64_t outcomeCount = 0;
        // Prices and statuses come from a running count instead of a draw: outcome 1 costs 1.2 +
        // 37 * 0.25 = 10.45, and prices lie between 1.20 and 16.20. Each 23rd outcome is
        // suspended. The order of the calls therefore matters.
        const auto outcome = [&](std::int64_t position, std::string label, std::int64_t winner = 3) {
            UniverseOutcome made;
            made.position = position;
            made.label = std::move(label);
            ++outcomeCount;
            made.odds = std::round((1.2 + static_cast<double>((outcomeCount * 37) % 61) * 0.25) * 100.0) / 100.0;
            made.status = outcomeCount % 23 == 0 ? 1 : 2;
            made.winner = winner;
            if (winner == 1) made.team = wide->home;
            if (winner == 2) made.team = wide->away;
            return made;
        };
        // k counts the added markets, not their places. The event brings ten or eleven markets of
        // its own, so about 140 are added.
        for (std::size_t k = 0; wide->markets.size() < kWideEventMarkets; ++k) {
            UniverseMarket market;
            // The first added market steps outside the counter: seed 1234 gives 59000234. The
            // others go on from the last id used.
            market.id = k == 0 ? kRepublishedMarketBaseId + static_cast<std::int64_t>(m_settings.seed % 1000) : ++m_marketId;
            market.eventId = wide->id;
            market.position = static_cast<std::int64_t>(wide->markets.size()) + 1;
            market.indexList = ++indexList;
            // Eight periods turn against the five market kinds chosen by k % 5, so a pair comes
            // back after 40 markets.
            const std::string& period = periods[k % periods.size()];
            const std::string line = decimalText(0.5 + static_cast<double>(k % 5));
            std::int64_t position = 0;
            if (k == 0) {
                market.label = "Résultat à la 30e minute";
                market.templateId = 3;
                market.marketTypeId = 1;
                market.outcomes = {outcome(1, wide->home, 1), outcome(2, "Nul", 0), outcome(3, wide->away, 2)};
            } else {
                switch (k % 5) {
                    case 0:
                        market.label = "Plus/Moins " + line + " buts (" + period + ")";
                        market.handicap = line;
                        market.templateId = 2;
                        market.marketTypeId = 3;
                        market.outcomes = {outcome(1, "Plus de " + line), outcome(2, "Moins de " + line)};
                        break;
                    case 1: {
                        // Runs over 1, 2 and 3 as k grows: for k of 1, 6 and 11 it is 2, 1 and 3.
                        const std::string handicap = std::to_string(1 + k % 3);
                        market.label = "Handicap -" + handicap + " (" + period + ")";
                        market.handicap = "-" + handicap;
                        market.templateId = 3;
                        market.marketTypeId = 9;
                        market.outcomes = {outcome(1, wide->home + " (-" + handicap + ")", 1),
                                           outcome(2, "Nul (-" + handicap + ")", 0),
                                           outcome(3, wide->away + " (+" + handicap + ")", 2)};
                        break;
                    }
                    case 2:
                        market.label = "Mi-temps/Fin de match (" + period + ")";
                        market.templateId = 4;
                        market.marketTypeId = 5;
                        for (const char* first : {"1", "N", "2"}) {
                            for (const char* second : {"1", "N", "2"}) {
                                // The position is raised before use, so the pairs are numbered 1
                                // to 9.
                                market.outcomes.push_back(outcome(++position, std::string(first) + "/" + second));
                            }
                        }
                        break;
                    case 3:
                        market.label = "Score exact (" + period + ")";
                        market.templateId = 5;
                        market.marketTypeId = 6;
                        for (const char* score : {"0-0", "1-0", "0-1", "1-1", "2-0", "0-2", "2-1", "1-2", "2-2", "Autre"}) {
                            market.outcomes.push_back(outcome(++position, score));
                        }
                        break;
                    default:
                        market.label = "Buteur (" + period + ")";
                        market.templateId = 1;
                        market.marketTypeId = 7;
                        for (std::size_t i = 0; i < 10; ++i) {
                            const std::string& team = i % 2 == 0 ? wide->home : wide->away;
                            // Takes ten neighbouring names starting from k. The list has 18, so no
                            // name comes twice within a market.
                            market.outcomes.push_back(outcome(++position, names[(k + i) % names.size()] + " (" + team + ")"));
                        }
                        break;
                }
            }
            // Growing this list may move the event's markets but not the event itself, so pool
            // matches that point to it stay valid.
            wide->markets.push_back(std::move(market));
        }
    }

    UniverseSettings m_settings;
    // The one source of randomness, shared by all steps; its state carries over from each draw to
    // the next.
    std::mt19937_64 m_random;
    // This and the next two hold the last id given out and are raised before use.
    std::int64_t m_eventId = 4100000;
    std::int64_t m_marketId = 52000000;
    // Counted combinations stay well under 9000, where the republished one's id begins.
    std::int64_t m_boostId = 7100;
    // Gives grids a sort order in the order they are made, past ones included.
    std::int64_t m_gridCount = 0;
    std::int64_t m_poolLineId = 60000;
};

}  // namespace

// A type's place here becomes the last digit of its draw numbers, so inserting one in the middle
// renumbers the draws of those after it. The last type sets no limit in its two final fields.
std::vector<UniversePoolType> poolTypeCatalogue() {
    return {{1, 7, kFootball, 71, "Tombra Foot 7", "1,N,2", 17, "tombrafoot7", 20000, 2, 1},
            {2, 12, kFootball, 72, "Tombra Foot 12", "1,N,2", 18, "tombrafoot12", 20000, 4, 2},
            {3, 15, kFootball, 73, "Tombra Foot 15", "1,N,2", 19, "tombrafoot15", 50000, std::nullopt,
             std::nullopt}};
}

std::int64_t PoolDrawSchedule::nextSlot(std::int64_t epochSeconds) {
    // Counts from the first closing. C++ division rounds toward zero, so a negative remainder
    // takes one off: since = -1 gives slot -1 and the result 0. At an exact closing instant the
    // remainder is 0 and the draw after the one just closed is returned.
    const std::int64_t since = epochSeconds - closingOffsetSeconds;
    // Floor division, so instants before 1970 fall in the right slot too.
    const std::int64_t slot = since / periodSeconds - (since % periodSeconds < 0 ? 1 : 0);
    return slot + 1;
}

void UniversePoolMatch::settle(bool cancelled) {
    // A result already in place is kept, so a second call changes nothing, even with the other
    // argument.
    if (result) return;
    if (cancelled) {
        // The same mark makeGrid gives a cancelled match; the score is left as it was.
        result = "A";
        return;
    }
    result = "1";
    // The score is a home win to agree with the result: event 4100002 has 4100002 % 3 = 1 and gets
    // 2-0, and a match without an event gets 1-0.
    score = std::to_string(1 + (event ? event->id % 3 : 0)) + "-0";
}

// Each call has its own builder, so the counters and the random sequence start afresh.
SportsUniverse SportsUniverse::build(const UniverseSettings& settings) { return Builder(settings).build(); }

}  // namespace backend
