// One load of the open-bets tab on a ten-day offer of 3,000 events, from the sports and the
// filter to the day sections and the day chips (the presenter on manual queues, its statements
// on the offer file with the installation's indexes), against the bare events statement of the
// same tab (every open event with its first market and outcomes, through the offer's data
// source) in the same run. The best of several loads of each is printed with the ratio.

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Arjel/Data/ArjelTrackingRepository.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/OpenBets/Data/OpenBetsTrackingRepository.h"
#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCase.h"
#include "app/Feature/OpenBets/Domain/OpenBetsUseCase.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsPresenter.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferRepository.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"
#include "generator/OfferDatabaseGenerator.h"
#include "generator/SportsUniverse.h"
#include "platform/concurrency/ManualQueue.h"

#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeFavoriteCompetitionsRepository.h"
#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferTrackingUseCase.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/TemporaryDirectory.h"

#include "bench/BareOfferReads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace quorva;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kEvents = 3000;
constexpr std::int64_t kDay = 24 * 3600;
constexpr int kRuns = 7;

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// What the tab is told: only the count of its rows.
class CountingView final : public OpenBetsViewProtocol, public OfferListViewProtocol {
public:
    void updateSportFilters(const std::vector<SportFilterUIModel>&) override {}
    void updateCompetitionsCounter(std::int64_t) override {}
    void updateDatesShortcut(const std::vector<DateShortcutUIModel>& dates, bool) override { days = dates.size(); }
    void setSportsCompetitionsFilters(const SportsCompetitionsFilters&) override {}
    void scrollToSection(std::size_t) override {}
    void updateArjelFooter(ArjelState) override {}
    void setFavoriteEventsCount(std::int64_t) override {}
    void showLoader() override {}
    void updateData(const std::vector<EventsSectionUIModel>& sections) override {
        events = 0;
        for (const auto& day : sections) events += day.events.size();
    }
    void completeData(const std::vector<EventsSectionUIModel>& sections) override { updateData(sections); }
    void showError() override {}

    std::size_t events = 0;
    std::size_t days = 0;
};

}  // namespace

int main() {
    test::TemporaryDirectory folder;
    const auto now = std::chrono::system_clock::now();
    const std::int64_t nowSeconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() / 3600 * 3600;
    backend::UniverseSettings settings;
    settings.referenceEpochSeconds = nowSeconds;
    settings.profile = backend::DatabaseProfile::large;
    auto universe = backend::SportsUniverse::build(settings);
    // Ten days of the large offer, thinned evenly to the tab's size.
    std::vector<backend::UniverseEvent> tenDays;
    for (const auto& event : universe.upcoming) {
        if (event.startEpochSeconds < nowSeconds + 10 * kDay) tenDays.push_back(event);
    }
    std::vector<backend::UniverseEvent> kept;
    for (std::size_t i = 0; i < kEvents && !tenDays.empty(); ++i) kept.push_back(tenDays[i * tenDays.size() / kEvents]);
    universe.upcoming = kept;
    const auto file = folder.path() / "mobile_offre.sqlite";
    backend::OfferDatabaseGenerator::generate(universe, file);
    {
        bench::Bare bare(file.string());
        for (const auto& index : FetchOfferLocalDataSource::statements()) bare.exec(index.c_str());
    }

    SqliteDbManager manager([&folder]() -> std::optional<std::string> { return folder.path().string(); });
    const auto serverNow = [] { return std::chrono::system_clock::now(); };
    auto offer = std::make_shared<OddsBettingOfferDataSource>(manager, serverNow, [] { return true; });
    auto sports = std::make_shared<SportsOfferRepository>(
        std::make_shared<SportsOfferDataSource>(manager, serverNow, [] { return true; }));
    auto main = std::make_shared<platform::ManualQueue>();
    auto worker = std::make_shared<platform::ManualQueue>();
    test::ConfigurationChain configuration{"https://backend.test/", std::make_shared<test::FakeHttpTransport>(), main};
    platform::NotificationBroadcaster broadcaster;
    auto favoriteCompetitions = std::make_shared<test::FakeFavoriteCompetitionsRepository>();
    auto favorites = std::make_shared<test::FakeFavoriteEventsUseCase>();
    auto analytics = std::make_shared<test::RecordingAnalyticsDataSource>();
    auto days = std::make_shared<OfferListDays>(std::make_shared<platform::SystemClock>(), OfferListDays::deviceTimeZoneId());
    auto presenter = std::make_shared<OpenBetsPresenter>(OpenBetsPresenter::Dependencies{
        std::make_shared<OpenBetsUseCase>(offer, nullptr, favorites), nullptr,
        std::make_shared<OpenBetsTrackingUseCase>(std::make_shared<OpenBetsTrackingRepository>(analytics, nullptr),
                                                  std::make_shared<test::FakeOddsBettingOfferTrackingUseCase>()),
        ArjelUseCase::make(configuration.configuration, main, broadcaster), std::make_shared<ArjelTrackingRepository>(analytics),
        favorites, favorites, nullptr,
        [] { return platform::SystemClock().date(); },
        std::make_shared<SportsAndFavCompetsUseCase>(
            sports, favoriteCompetitions,
            std::make_shared<SportsTopFootUseCase>(sports, configuration.configuration, favoriteCompetitions)),
        days, std::make_shared<OpenBetsDateShortcuts>(days, OfferListDays::deviceTimeZoneId()), main, worker});
    CountingView view;
    presenter->listPresenter()->attachView(&view);
    presenter->attachView(&view);
    main->runUntilIdle();

    double load = 1e300;
    double bare = 1e300;
    std::size_t bareEvents = 0;
    for (int run = 0; run < kRuns; ++run) {
        auto start = Clock::now();
        const auto rows = offer->getEvents(std::nullopt, std::nullopt, std::vector<std::int64_t>{}, std::vector<std::int64_t>{});
        bare = std::min(bare, milliseconds(Clock::now() - start));
        bareEvents = rows.isSuccess() ? rows.value().size() : 0;

        start = Clock::now();
        presenter->loadEvents(std::nullopt, std::nullopt, false);
        worker->runUntilIdle();
        main->runUntilIdle();
        load = std::min(load, milliseconds(Clock::now() - start));
    }
    std::printf("open bets: %zu events listed over %zu day chips (%zu read by the bare statement)\n", view.events, view.days,
                bareEvents);
    std::printf("bare events statement %8.2f ms\nload to sections      %8.2f ms\nratio %.2fx (goal: at most 3x)\n", bare,
                load, load / bare);
    return 0;
}
