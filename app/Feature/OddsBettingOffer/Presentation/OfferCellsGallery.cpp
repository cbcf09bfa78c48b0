// Gallery entries: the outcome buttons, the market layouts and the event rows of the offer lists.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomePercent.h"

#include "platform/ui/Animations.h"

#include <QtWidgets/QHBoxLayout>

#include <chrono>

namespace quorva::gallery {
namespace {

// Builds an outcome that can be bet on, is not picked and has no bet share; the states below
// change those fields afterwards, on the finished list.
OutcomeDomainModel outcome(std::int64_t pos, const std::string& lib, double odds,
                           OutcomeWinner winner = OutcomeWinner::other) {
    return {odds, lib, pos, true, winner, false, std::nullopt};
}

// Index 12 and type id 1 are the same for every market, so the description row reads "N°12 1N2"
// with the default label, and its label's object name ends in _1 whatever the layout.
MarketEventDomainModel market(std::int64_t id, EventTemplate layout, std::vector<OutcomeDomainModel> outcomes,
                              std::string lib = "1N2") {
    MarketEventDomainModel m;
    m.marketId = id;
    m.index = 12;
    m.lib = std::move(lib);
    m.eventTemplate = layout;
    m.pariTypeId = 1;
    m.outcomes = std::move(outcomes);
    return m;
}

// The width is fixed at 112 and the height is the one the button itself asks for at that width,
// read once it has been configured.
QWidget* button(const QString& odds, const QString& lib, bool isValid, bool isSelected) {
    auto* b = new BaseOutcome;
    b->configure(odds, lib, 1, isValid, isSelected);
    b->setFixedSize(112, b->heightForWidth(112));
    return b;
}

// A button filled for one outcome, then reused at its size for another.
QWidget* reused(const QString& oddsBefore, const QString& libBefore, const QString& odds, const QString& lib) {
    // The size is set between the two fills, so the second text has to fit a button already laid
    // out for the first, as happens when a table hands a cell to another row.
    auto* b = new BaseOutcome;
    b->configure(oddsBefore, libBefore, 1, true, false);
    b->setFixedSize(170, 40);
    b->configure(odds, lib, 2, true, false);
    return b;
}

QWidget* percent(std::optional<OutcomePercentUIModel> model) {
    auto* view = new OutcomePercent;
    view->configure(std::move(model));
    view->setFixedSize(112, 12);
    return view;
}

// States: "all" (the four looks, long labels, reused buttons, big odds and the bet shares).
QWidget* outcomeButtons(const std::string&) {
    // With animations off, the picture shows each widget in its settled look. The switch is static
    // and nothing here turns it on again.
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("Boutons de cote");
    const auto section = [page](const QString& title, std::initializer_list<QWidget*> widgets) {
        page->addSection(title);
        page->addWidget(row(widgets, 8));
    };
    section("Libre", {button("1,85", "1", true, false), button("12", "N", true, false), button("1 500", "2", true, false)});
    section("Sélectionné", {button("1,85", "1", true, true), button("12", "N", true, true), button("1 500", "2", true, true)});
    section("Suspendu", {button("3,40", "N", false, false), button("3,40", "N", false, true)});
    section("Long libellé", {button("2,10", "Lyon ou nul", true, false), button("4,75", "Plus de 2,5", true, true)});
    // One button goes from a short label to a long one, the other from a long label to a short one
    // with wider odds, so that leftovers of the first fill would show either way.
    section("Réutilisé", {reused("1,85", "1", "2,05", "Olympiakos"), reused("1,05", "Olympiakos", "12,50", "N")});
    // The zero share carries its own flag besides the number 0; 30 and 100 show a part-filled and
    // a full one.
    section("Répartition", {percent(OutcomePercentUIModel{"0%", true, 0}), percent(OutcomePercentUIModel{"30%", false, 30}),
                            percent(OutcomePercentUIModel{"100%", false, 100})});
    return page;
}

// The rows of one event's section, each drawn by the registry as the list would.
QWidget* rows(const std::vector<OfferListRow>& list, const OfferCellDelegates& delegates = {}) {
    // The table only supplies cells and is never shown. It still needs registerCells first, and
    // `false` because these lists hold event headers and separators. Being a child of the column,
    // it is deleted along with it.
    auto* table = new platform::ui::TableView;
    OfferCellsHelper::registerCells(*table, false);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    table->setParent(column);
    table->hide();
    int r = 0;
    for (const auto& item : list) {
        // Each row asks with its own index path in section 0, counted up from 0.
        auto* cell = OfferCellsHelper::cell(item, *table, {0, r++}, delegates);
        // Qt hides a widget whose parent is changed, so show() has to come after setParent().
        cell->setParent(column);
        layout->addWidget(cell);
        cell->show();
    }
    column->setFixedWidth(358);
    return column;
}

// The description row comes first, then the rows the mapping makes for the outcomes, which is the
// order they are stacked in.
std::vector<OfferListRow> marketRows(const MarketEventDomainModel& m) {
    std::vector<OfferListRow> list{MarketDescriptionUIModel{m.marketId, m.lib, m.index, m.pariTypeId}};
    for (auto& r : OddsBettingOfferUIMapping::outcomeRows(m, 1)) list.push_back(std::move(r));
    return list;
}

// States: one per layout and per look of its buttons.
QWidget* marketLayouts(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    std::vector<OutcomeDomainModel> outcomes;
    // The defaults serve five states: "three-outcomes", which no branch names, and "suspended",
    // "selected", "shares" and "big-odds", which alter the same three outcomes.
    auto layout = EventTemplate::threeColumns1Line;
    std::string lib = "1N2";
    if (state == "two-outcomes") {
        layout = EventTemplate::twoColumns1Line;
        lib = "Face à face";
        outcomes = {outcome(1, "1", 1.45), outcome(2, "2", 2.65)};
    } else if (state == "many-outcomes") {
        layout = EventTemplate::columnXLines;
        lib = "Buteur";
        outcomes = {outcome(1, "Mbappé", 2.1), outcome(2, "Griezmann", 3.5), outcome(3, "Giroud", 4.25),
                    outcome(4, "Aucun buteur", 12)};
    } else if (state == "exact-score") {
        layout = EventTemplate::exactScore;
        lib = "Score exact";
        // The list mixes three left wins, two draws and one right win, so that grouping by winner
        // gives groups of unequal length; "Autre" belongs to none of them.
        outcomes = {outcome(1, "1-0", 6.5, OutcomeWinner::leftWinner), outcome(2, "0-0", 8, OutcomeWinner::draw),
                    outcome(3, "0-1", 9.5, OutcomeWinner::rightWinner), outcome(4, "2-0", 9, OutcomeWinner::leftWinner),
                    outcome(5, "1-1", 6, OutcomeWinner::draw), outcome(6, "2-1", 8.5, OutcomeWinner::leftWinner),
                    outcome(7, "Autre", 15, OutcomeWinner::other)};
    } else {
        outcomes = {outcome(1, "1", 1.85), outcome(2, "N", 3.4), outcome(3, "2", 4.1)};
        if (state == "suspended") {
            for (auto& o : outcomes) o.isValid = false;
        } else if (state == "selected") {
            outcomes[1].isSelected = true;
        } else if (state == "shares") {
            // The shares add up to 100, with an explicit 0 in the middle. That differs from the
            // other states, where the share is absent.
            outcomes[0].percentage = 62;
            outcomes[1].percentage = 0;
            outcomes[2].percentage = 38;
        } else if (state == "big-odds") {
            outcomes[2].odds = 1250;
        }
    }
    auto* page = new GalleryPage("Marché");
    page->addWidget(rows(marketRows(market(7, layout, std::move(outcomes), lib))));
    return page;
}

// States: "header", "favourite", "show-more", "show-less".
QWidget* eventRows(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    // The end is a fixed moment, so the picture does not change with the day it is made. Only the
    // "favourite" state sets the star.
    EventDetails details{1, 100, "Olympique Lyonnais - OGC Nice", "", "Football", "Ligue 1", "fr",
                         platform::Date{} + std::chrono::seconds(1797534000), 1042, "1N2", 24,
                         state == "favourite", true};
    std::vector<OfferListRow> list{EventDetailsUIModel{1, details}};
    // A second header follows the first for comparison: a long match name, a handicap, a label
    // that is not separated, and a market count of 1 beside the first one's 24.
    if (state == "header") {
        details.eventId = 2;
        details.match = "Paris Saint-Germain - Olympique de Marseille, la grande affiche";
        details.isMarketLabelSeparated = false;
        details.handicap = "-1";
        details.moreMarketCount = 1;
        list.emplace_back(EventDetailsUIModel{2, details});
    }
    if (state == "show-more") list.emplace_back(ShowMoreOrLessUIModel{1, ShowMoreState::collapsed});
    if (state == "show-less") list.emplace_back(ShowMoreOrLessUIModel{1, ShowMoreState::expanded});
    list.emplace_back(SeparatorUIModel{1});
    auto* page = new GalleryPage("Événement");
    page->addWidget(rows(list));
    return page;
}

// These three objects register their pages while static initialization runs; nothing here calls
// them.
const GalleryRegistration buttons{{"OddsBettingOffer", "OutcomeButtons", {"all"}, outcomeButtons}};
// The names must match the strings compared in marketLayouts. A misspelt one raises no error and
// shows the plain three-outcome market.
const GalleryRegistration layouts{{"OddsBettingOffer",
                                   "MarketLayouts",
                                   {"two-outcomes", "three-outcomes", "many-outcomes", "exact-score", "suspended",
                                    "selected", "shares", "big-odds"},
                                   marketLayouts}};
const GalleryRegistration events{{"OddsBettingOffer", "EventRows", {"header", "favourite", "show-more", "show-less"}, eventRows}};

}  // namespace
}  // namespace quorva::gallery
