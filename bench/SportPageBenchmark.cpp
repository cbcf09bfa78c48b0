// A sport's page from the tap to its first rows drawn, for the sport with the most events of the
// small and of the large generated offer: the page is pushed as the sports coordinator pushes it
// (its presenter on the Qt main queue and a worker queue, its statements on the offer file with
// the installation's indexes) and the clock stops at the first paint of an event row, then once
// every row is in the list. Each is set beside the bare SQLite read of the same rows, with the
// app's own statement (its first 20 events for the first rows, every event for the whole list;
// the outcomes after, by column index into the same models) in the same run; the page's side
// also builds, lays out and draws its rows, the bare side only reads them. The first tap of a
// process and the best of the taps after it are printed, then the growth from small to large
// against the growth in events, and last the ratio of the large sport's later taps to their
// first rows drawn against the bare read of those first rows. `--events N` keeps only the large
// sport's first N events (in the list's order) in its file before either side reads it, so that
// the time per event can be compared at several sizes of the same sport.

#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferRepository.h"
#include "app/Feature/SportsOffer/SportDetails/Domain/SportDetailsUseCase.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsPresenter.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "designsystem/ZNTFontRegistry.h"
#include "generator/OfferDatabaseGenerator.h"
#include "generator/SportsUniverse.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/RecordingSportsTrackingUseCase.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/TemporaryDirectory.h"

#include "bench/BareOfferReads.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace quorva;
using namespace quorva::bench;
using Clock = std::chrono::steady_clock;

constexpr int kLaterTaps = 7;

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Notes the first paint inside the table's viewport once the list holds rows.
class RowPaintWatch final : public QObject {
public:
    std::optional<Clock::time_point> firstRowPaint;
    QWidget* viewport = nullptr;
    std::function<bool()> hasRows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !firstRowPaint && viewport && hasRows()) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && viewport->isAncestorOf(widget)) firstRowPaint = Clock::now();
        }
        return QObject::eventFilter(watched, event);
    }
};

struct Tap {
    double firstRows = 0;
    double allRows = 0;
};

// One offer profile: the file, the sport with the most events, the page's stack.
class SportPage {
public:
    explicit SportPage(backend::DatabaseProfile profile, std::optional<std::int64_t> keptEvents = std::nullopt) {
        const auto now = std::chrono::system_clock::now();
        backend::UniverseSettings settings;
        settings.referenceEpochSeconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() / 3600 * 3600;
        settings.profile = profile;
        backend::OfferDatabaseGenerator::generate(backend::SportsUniverse::build(settings), file());
        {
            Bare bare(file().string());
            for (const auto& index : FetchOfferLocalDataSource::statements()) bare.exec(index.c_str());
        }
        const double nowSeconds = std::chrono::duration<double>(now.time_since_epoch()).count();
        m_bare = std::make_unique<Bare>(file().string());
        std::tie(m_sportId, m_sportEvents) = bareBiggestSport(*m_bare, nowSeconds);
        if (keptEvents && *keptEvents < m_sportEvents) {
            const std::string keep = std::to_string(*keptEvents);
            const std::string sport = std::to_string(m_sportId);
            m_bare->exec(("DELETE FROM offer_1n2 WHERE event_id IN (SELECT o.event_id FROM offer_1n2 AS o JOIN comp AS c "
                          "ON c.comp_id = o.comp_ref WHERE c.sport_ref = " + sport +
                          " ORDER BY o.fin_ts, o.event_id LIMIT -1 OFFSET " + keep + ")")
                             .c_str());
            m_bare = std::make_unique<Bare>(file().string());
            std::tie(m_sportId, m_sportEvents) = bareBiggestSport(*m_bare, nowSeconds);
        }
        m_nowSeconds = nowSeconds;

        const auto serverNow = [now] { return platform::Date{} + std::chrono::duration_cast<platform::Date::duration>(now.time_since_epoch()); };
        m_useCase = std::make_shared<SportDetailsUseCase>(
            std::make_shared<SportsOfferRepository>(std::make_shared<SportsOfferDataSource>(m_manager, serverNow, [] { return false; })),
            nullptr, m_favorites);
        m_arjel = std::make_shared<ArjelUseCase>(m_configuration.configuration, m_main, std::chrono::hours(1), std::chrono::seconds(1));
        m_window.resize(390, 844);
        m_window.setRootViewController(m_navigation);
        m_window.makeKeyAndVisible();
        settle();
    }

    std::int64_t sportEvents() const { return m_sportEvents; }

    // The page's rows by the bare C API, with the app's statement: the first `count` events (the
    // page's first read), or every event of the sport without one.
    std::size_t bareRows(std::optional<std::size_t> count) {
        const auto statement = SportsOfferDataSource::eventsStatement(m_sportId, std::nullopt, std::nullopt, count, m_nowSeconds);
        return bareEventList(*m_bare, statement.sql, statement.arguments).size();
    }

    // Pushes the page, waits for its first row drawn and for every row, pops it.
    Tap tap(std::size_t expectedEvents) {
        auto presenter = std::make_shared<SportDetailsPresenter>(SportDetailsPresenter::Dependencies{
            m_useCase, nullptr, nullptr, m_tracking, m_arjel, nullptr, m_favorites, m_favorites, nullptr, nullptr,
            m_days, m_main, m_worker});
        auto screen = std::make_shared<SportDetailsViewController>(
            SportDetailsType{SportUIModel{m_sportId, "Sport", std::nullopt, std::nullopt}}, m_broadcaster);
        screen->setPresenter(presenter);

        RowPaintWatch watch;
        qApp->installEventFilter(&watch);
        const auto start = Clock::now();
        m_navigation->pushViewController(screen, false);
        auto* list = screen->listView();
        watch.viewport = list->tableView()->viewport();
        watch.hasRows = [list] { return !list->fullData().empty(); };
        Tap result;
        while (!watch.firstRowPaint || listedEvents(*list) < expectedEvents) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            if (!result.allRows && listedEvents(*list) >= expectedEvents) result.allRows = milliseconds(Clock::now() - start);
            if (Clock::now() - start > std::chrono::seconds(60)) {
                std::fprintf(stderr, "the page did not show its %zu events\n", expectedEvents);
                std::exit(1);
            }
        }
        qApp->removeEventFilter(&watch);
        result.firstRows = milliseconds(*watch.firstRowPaint - start);
        m_navigation->popViewController(false);
        settle();
        return result;
    }

private:
    std::filesystem::path file() const { return m_folder / "mobile_offre.sqlite"; }

    static std::size_t listedEvents(const DateSectionedOfferListView& list) {
        std::size_t count = 0;
        for (const auto& day : list.fullData()) count += day.events.size();
        return count;
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    quorva::test::TemporaryDirectory m_folder;
    SqliteDbManager m_manager{[this]() -> std::optional<std::string> { return m_folder.path().string(); }};
    std::unique_ptr<Bare> m_bare;
    std::int64_t m_sportId = 0;
    std::int64_t m_sportEvents = 0;
    double m_nowSeconds = 0;
    std::shared_ptr<platform::DispatchQueueProtocol> m_main = std::make_shared<platform::QtMainQueue>();
    std::shared_ptr<platform::DispatchQueueProtocol> m_worker = std::make_shared<platform::SerialQueue>("bench.work");
    quorva::test::InMemoryConfiguration m_configuration;
    std::shared_ptr<quorva::test::FakeFavoriteEventsUseCase> m_favorites = std::make_shared<quorva::test::FakeFavoriteEventsUseCase>();
    std::shared_ptr<quorva::test::RecordingSportsTrackingUseCase> m_tracking =
        std::make_shared<quorva::test::RecordingSportsTrackingUseCase>();
    std::shared_ptr<ArjelUseCase> m_arjel;
    std::shared_ptr<const OfferListDays> m_days =
        std::make_shared<OfferListDays>(std::make_shared<platform::SystemClock>(), "Europe/Paris");
    std::shared_ptr<SportDetailsUseCase> m_useCase;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster = std::make_shared<platform::NotificationBroadcaster>();
    platform::ui::Window m_window;
    std::shared_ptr<ZNTNavigationController> m_navigation =
        std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
};

struct Figures {
    std::int64_t events = 0;
    Tap first;
    Tap later;
    Tap bare;
};

Figures measure(backend::DatabaseProfile profile, const char* name, std::optional<std::int64_t> keptEvents = std::nullopt) {
    SportPage page(profile, keptEvents);
    Figures figures;
    figures.events = page.sportEvents();
    const auto listed = page.bareRows(std::nullopt);
    const auto firstListed = page.bareRows(SportDetailsUseCase::kFirstEvents);
    figures.first = page.tap(listed);
    figures.later = {1e300, 1e300};
    figures.bare = {1e300, 1e300};
    // Interleaved, so that both sides see the same cache state.
    for (int i = 0; i < kLaterTaps; ++i) {
        auto start = Clock::now();
        (void)page.bareRows(SportDetailsUseCase::kFirstEvents);
        figures.bare.firstRows = std::min(figures.bare.firstRows, milliseconds(Clock::now() - start));
        start = Clock::now();
        (void)page.bareRows(std::nullopt);
        figures.bare.allRows = std::min(figures.bare.allRows, milliseconds(Clock::now() - start));
        const auto tap = page.tap(listed);
        figures.later.firstRows = std::min(figures.later.firstRows, tap.firstRows);
        figures.later.allRows = std::min(figures.later.allRows, tap.allRows);
    }
    std::printf("%-5s sport of %lld events (%zu listed): bare first %zu events %8.2f ms, bare every event %8.2f ms\n", name,
                static_cast<long long>(figures.events), listed, firstListed, figures.bare.firstRows, figures.bare.allRows);
    std::printf("      first tap: first rows drawn %8.2f ms, every row %8.2f ms\n", figures.first.firstRows,
                figures.first.allRows);
    std::printf("      later taps: first rows drawn %8.2f ms (%.2fx bare first), every row %8.2f ms (%.2fx bare every)\n",
                figures.later.firstRows, figures.later.firstRows / figures.bare.firstRows, figures.later.allRows,
                figures.later.allRows / figures.bare.allRows);
    std::printf("      per event: every row %.4f ms, bare every event %.4f ms\n",
                figures.later.allRows / static_cast<double>(listed), figures.bare.allRows / static_cast<double>(listed));
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ZNTDesignSystem::ZNTFontRegistry::registerFonts();
    platform::ui::Animations::setEnabled(false);

    std::optional<std::int64_t> keptEvents;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--events") keptEvents = std::stoll(argv[i + 1]);
    }
    const auto small = measure(backend::DatabaseProfile::small, "small");
    const auto large = measure(backend::DatabaseProfile::large, "large", keptEvents);
    const double events = static_cast<double>(large.events) / static_cast<double>(small.events);
    std::printf("small to large: x%.0f events, first rows drawn x%.1f, every row x%.1f, bare first x%.1f, bare every x%.1f\n",
                events, large.later.firstRows / small.later.firstRows, large.later.allRows / small.later.allRows,
                large.bare.firstRows / small.bare.firstRows, large.bare.allRows / small.bare.allRows);
    std::printf("ratio %.2f\n", large.later.firstRows / large.bare.firstRows);
    return 0;
}
