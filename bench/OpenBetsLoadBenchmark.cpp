// One load of the open-bets tab on the large generated offer, from the sports and the filter to
// the day sections, the day chips and the tab's list reloaded with them and laid out (the
// presenter on manual queues, its statements on the offer file with the installation's indexes,
// the list the tab shows, offscreen), against the bare read of the same rows in the same run:
// the tab's events statement (every open event with its first market, the app's SQL text) and
// its outcomes statement over the SQLite C API, read by column index into the same models,
// checked equal to the data source's. The bare side builds no sections and reloads no table.
// The two sides alternate; the best of several loads of each is printed with the ratio.

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Arjel/Data/ArjelTrackingRepository.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/OpenBets/Data/OpenBetsTrackingRepository.h"
#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCase.h"
#include "app/Feature/OpenBets/Domain/OpenBetsUseCase.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsPresenter.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferRepository.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"
#include "generator/OfferDatabaseGenerator.h"
#include "designsystem/ZNTFontRegistry.h"
#include "generator/SportsUniverse.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/TableView.h"

#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeFavoriteCompetitionsRepository.h"
#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferTrackingUseCase.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/TemporaryDirectory.h"

#include "bench/BareOfferReads.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace quorva;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;


double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// What the tab's own view is told, beside its list: only the count of its day chips.
class CountingView final : public OpenBetsViewProtocol {
public:
    void updateSportFilters(const std::vector<SportFilterUIModel>&) override {}
    void updateCompetitionsCounter(std::int64_t) override {}
    void updateDatesShortcut(const std::vector<DateShortcutUIModel>& dates, bool) override { days = dates.size(); }
    void setSportsCompetitionsFilters(const SportsCompetitionsFilters&) override {}
    void scrollToSection(std::size_t) override {}
    void updateArjelFooter(ArjelState) override {}
    void setFavoriteEventsCount(std::int64_t) override {}

    std::size_t days = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ZNTDesignSystem::ZNTFontRegistry::registerFonts();
    platform::ui::Animations::setEnabled(false);

    test::TemporaryDirectory folder;
    const auto now = std::chrono::system_clock::now();
    const std::int64_t nowSeconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() / 3600 * 3600;
    backend::UniverseSettings settings;
    settings.referenceEpochSeconds = nowSeconds;
    settings.profile = backend::DatabaseProfile::large;
    const auto file = folder.path() / "mobile_offre.sqlite";
    backend::OfferDatabaseGenerator::generate(backend::SportsUniverse::build(settings), file);
    bench::Bare bare(file.string());
    for (const auto& index : FetchOfferLocalDataSource::statements()) bare.exec(index.c_str());

    SqliteDbManager manager([&folder]() -> std::optional<std::string> { return folder.path().string(); });
    // One "now" for both sides, so that they list the same events.
    const auto serverNow = [now] { return now; };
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
    DateSectionedOfferListView list(presenter->listPresenter());
    list.resize(390, 700);
    list.show();
    presenter->attachView(&view);
    main->runUntilIdle();
    QCoreApplication::processEvents();
    const auto listed = [&list] {
        std::size_t events = 0;
        for (const auto& day : list.fullData()) events += day.events.size();
        return events;
    };

    // Both sides read the same rows, field for field.
    const auto bareRead = [&bare, &serverNow] {
        return bench::bareOpenEvents(bare, secondsSince1970(serverNow()));
    };
    const auto ours = offer->getEvents(std::nullopt, std::nullopt, std::vector<std::int64_t>{}, std::vector<std::int64_t>{});
    if (ours.isFailure() || ours.value() != bareRead()) {
        std::fprintf(stderr, "the two sides read different rows\n");
        return 1;
    }

    double load = 1e300;
    double bareTime = 1e300;
    std::size_t bareEvents = 0;
    for (int run = 0; run < kRuns; ++run) {
        auto start = Clock::now();
        bareEvents = bareRead().size();
        bareTime = std::min(bareTime, milliseconds(Clock::now() - start));

        start = Clock::now();
        presenter->loadEvents(std::nullopt, std::nullopt, false);
        worker->runUntilIdle();
        main->runUntilIdle();
        list.tableView()->layoutIfNeeded();
        load = std::min(load, milliseconds(Clock::now() - start));
    }
    std::printf("open bets: %zu events listed over %zu day chips (%zu read by the bare statement)\n", listed(), view.days,
                bareEvents);
    std::printf("bare read of the rows          %8.2f ms\nload to sections, list reloaded %8.2f ms\nratio %.2f\n", bareTime,
                load, load / bareTime);
    return 0;
}
