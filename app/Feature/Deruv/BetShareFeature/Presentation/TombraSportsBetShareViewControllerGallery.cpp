// Gallery entries: the share screen of a pool-game slip, won and lost, and its share panel.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetSharePresenter.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareViewController.h"
#include "platform/ui/Window.h"

#include <QtWidgets/QPushButton>

#include <memory>

namespace quorva::gallery {
namespace {

using namespace std::chrono_literals;

// One pair for each event. slipOf reads row id - 1 for identifiers 1 to 7, so a longer grid needs
// more rows here.
const char* const kTeams[][2] = {{"Lyon", "Marseille"}, {"Lille", "Nantes"}, {"Rennes", "Nice"}, {"Lens", "Monaco"},
                                 {"Brest", "Reims"},    {"Toulouse", "Metz"}, {"Paris", "Le Havre"}};

// A resulted grid of seven matches; the won slip's best line has all seven right, the lost
// one's four.
TombraSportsValidatedBetSlipDomainModel slipOf(bool won) {
    TombraSportsValidatedBetSlipDomainModel slip;
    slip.id = "gallery";
    slip.summary.totalStake = 4;
    // Dates are fixed steps from the default date, not the current time, so the ticket looks the
    // same on every run. The grid's validity is day 20599, the result day 20600 and the clock used
    // by load day 20601.
    slip.resultedDate = platform::Date{} + 24h * 20600;
    auto& grid = slip.grid;
    grid.status = TombraSportsGridStatusDomainModel::resulted;
    grid.type.id = 7;
    grid.type.label = "Tombra Foot 7";
    grid.type.deeplink = "tombrafoot7";
    grid.type.eventsCount = 7;
    grid.validityDate = platform::Date{} + 24h * 20599;
    // The events are optional, so an empty list has to be created before the loop can push into
    // it.
    grid.events.emplace();
    const char* labels[] = {"1", "N", "2"};
    for (std::int64_t id = 1; id <= 7; ++id) {
        TombraSportsEventDomainModel event;
        event.eventId = id;
        event.team1 = kTeams[id - 1][0];
        event.team2 = kTeams[id - 1][1];
        for (std::int64_t i = 0; i < 3; ++i) event.outcomes.push_back({i + 1, labels[i], std::nullopt});
        // The winning label goes round with id % 3: event 1 gets "N", event 2 gets "2", event 3
        // gets "1", and event 4 starts again with "N".
        event.result = TombraSportsMarketResult::outcome(labels[id % 3], std::to_string(id % 3) + " - 1");
        grid.events->push_back(event);
    }
    grid.gagnantes = std::vector<std::int64_t>{2, 154, 3021};
    grid.rapports = std::vector<double>{25000000, 41250, 1};
    grid.pronostics = std::vector<std::int64_t>{7, 6, 5};
    TombraSportsBetSlipBetDomainModel bet;
    bet.id = "line";
    for (std::int64_t id = 1; id <= 7; ++id) {
        // The lost line is right for events 1 to 4 and wrong for 5 to 7.
        const bool right = won || id <= 4;
        // A wrong pick takes the next label round. Event 5 resulted in labels[5 % 3], "2", and the
        // lost line bets labels[6 % 3], "1". With three labels a shift of one can never land on
        // the result.
        bet.events[id] = TombraSportsEventBet::outcomes({labels[(id + (right ? 0 : 1)) % 3]});
    }
    slip.tombraBets.push_back(bet);
    return slip;
}

// Hands the screen the ticket as the presenter builds it.
class FixedTicket final : public TombraSportsBetSharePresenterProtocol {
public:
    explicit FixedTicket(bool won) : m_won(won) {}
    void setView(std::weak_ptr<TombraSportsBetShareViewProtocol> view) override { m_view = std::move(view); }
    void load(const std::string&, const BetSlipType&) override {
        const auto model =
            TombraSportsBetSharePresenter::makeUIModel(slipOf(m_won), {platform::Date{} + 24h * 20601, "Europe/Paris"});
        // Shows the ticket only if the view is still alive and a model could be built; slipOf
        // supplies both a line and events, which makeUIModel needs.
        if (const auto view = m_view.lock(); view && model) view->display(*model);
    }
    void share(const TombraSportsBetShareTrackingModel&) override {
        // Goes straight back to the view and ignores the tracking data, so a click leads to the
        // share panel with no use case involved.
        if (const auto view = m_view.lock()) view->shareScreenshot();
    }
    void onShareFailure() override {}

private:
    bool m_won;
    std::weak_ptr<TombraSportsBetShareViewProtocol> m_view;
};

// States: "win", "lost", "panel" (the won ticket's share panel).
QWidget* ticket(const std::string& state) {
    auto* window = sampleWindow(390, 1000);
    // The identifier and type given here do not affect the ticket: FixedTicket ignores both in
    // load and draws the slip chosen by its flag.
    auto screen = std::make_shared<TombraSportsBetShareViewController>(std::make_shared<FixedTicket>(state != "lost"), "gallery",
                                                                       BetSlipType::tombraSport("tombrafoot7"), QString());
    window->setRootViewController(screen);
    // The click comes after the screen has been put in the window, because didTapShare does
    // nothing until display has stored a model.
    if (state == "panel") {
        if (auto* share = screen->view()->findChild<QPushButton*>(QStringLiteral("vod.evidavozide.betShare.header.shareButton"))) {
            share->click();
        }
    }
    return window;
}

// A namespace-scope object, so the entry needs no call from elsewhere. The state names must match
// the strings that ticket compares; a name it does not know would show the won ticket.
const GalleryRegistration registration{{"BetShare", "TombraSportsBetShare", {"win", "lost", "panel"}, ticket}};

}  // namespace
}  // namespace quorva::gallery
