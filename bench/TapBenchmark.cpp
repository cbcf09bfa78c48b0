// Taps on the running app, as a person makes them: the app is launched in this process as the
// walks launch it (its composition root over an empty data folder, against quorva-backend
// --db-profile large), offscreen, with its animations on at their real length; the onboarding and
// the consent pop-in are passed by clicks, then each screen is reached by a real Qt mouse click
// at the drawn position of what a person taps: the sports tab, the biggest sport's page, the
// "Score exact" market type on it, the page's first market type again, its first match, the
// match's statistics tab, an outcome on the sport's page (taken back between the warm taps), the
// open-bets tab, the pool-game tab, a grid of it, the bet-slip area (one outcome picked), my bets,
// the menu, the promotions (from the menu), the biggest competition's page (from the sports tab).
// Before the first tap the app is left untouched until the browser engine has started ahead.
// Each tap is made cold (the first time in the process) and warm (again after
// going back, the median of three per column). Nothing else runs between the taps but what the app does by itself.
//
// Per tap, from the moment the click is sent:
//   first frame  the end of the window's next backing-store flush that painted something (an
//                update request handled, the clock read after it returns);
//   rows         the end of the first flush that painted a row of the screen's list (a widget
//                inside that list's viewport, once the list holds its rows); after the push
//                animation when rows are only drawn once the screen is in place;
//   at rest      every animation ended after the rows;
//   longest      the main thread's longest busy stretch in the four seconds after the click
//                (and until the rows, the animations' end and, for the outcome, whose row is the
//                outcome drawn picked, the closed bet-slip area's readying for it, its cart page
//                holding the bet's row, should they come later): a stretch runs from the click, or
//                from the event loop's return from a poll, to its next poll, so each turn of the
//                loop is one stretch, whatever it dispatched (16 ms is a frame); the longest of
//                the stretches after the rows also apart;
//   RSS          resident memory after the rows (/proc/self/statm);
//   bare         where the screen has one read, the same read by the bare SQLite C API on the
//                installed offer file (bench/BareOfferReads.h), best of three, taken right after.
// One line per tap and state, then a table, then resident memory, its anonymous part and the heap's
// bytes in use (glibc's count) after a few seconds without a tap. The last line is the ratio of the sport page's warm
// longest stretch to its bare read. "bench-taps --spans" adds to each line where its longest
// stretch lay on the monotonic clock, to cut a `perf record -k CLOCK_MONOTONIC` of the run.

#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterBar.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomesTableViewCell.h"
#include "app/Feature/Onboarding/Presentation/OnboardingViewController.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsTabViewController.h"
#include "app/Feature/Promos/Presentation/PromosViewController.h"
#include "app/Feature/SportsOffer/Presentation/AllOfferButton.h"
#include "app/Feature/SportsOffer/Presentation/CompetitionView.h"
#include "app/Feature/SportsOffer/Presentation/SportsViewController.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewController.h"
#include "app/Navigation/TabBar/ZNTTabBarController.h"
#include "app/QuorvaSportAppDelegate/DesktopLaunch.h"
#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebView.h"
#include "widgetshared/AppConstants.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/LaunchSources.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ScreenSearch.h"
#include "tests/Support/TemporaryDirectory.h"

#include "bench/BareOfferReads.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include <glib.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace quorva;
using Clock = std::chrono::steady_clock;

constexpr int kWarmTaps = 3;
constexpr int kBareReads = 3;
constexpr int kTapPatienceMs = 60000;
// How long after a tap its stretches are timed: work a tap sets going (a reload, a readying
// ahead, a deferred fill) lands within it.
constexpr int kTapWindowMs = 4000;
// Longer than the app waits before it gives freed heap back.
constexpr int kQuietMs = 3000;
// "--spans": each line also gives where its longest stretch lay, to cut a perf recording.
bool gPrintSpans = false;

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double seconds(Clock::time_point at) { return std::chrono::duration<double>(at.time_since_epoch()).count(); }

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Resident anonymous memory: the heap, thread stacks, the window's backing store.
double anonymousMegabytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.rfind("Anonymous:", 0) == 0) return std::stod(line.substr(10)) / 1024.0;
    }
    return 0;
}

// The memory of the browser engine's helper processes.
double engineProcessesMegabytes() {
    double total = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream command(entry.path() / "cmdline");
        std::string line;
        if (!std::getline(command, line, '\0') || line.find("QtWebEngineProcess") == std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string skip;
        long long parent = 0;
        stat >> skip >> skip >> skip >> parent;
        // Ours: started by this process, or by a helper of it (the zygote's children).
        std::ifstream parentStat("/proc/" + std::to_string(parent) + "/stat");
        long long grandParent = 0;
        parentStat >> skip >> skip >> skip >> grandParent;
        if (parent != ::getpid() && grandParent != ::getpid()) continue;
        // Their proportional share: the helpers map the same libraries.
        std::ifstream rollup(entry.path() / "smaps_rollup");
        for (std::string row; std::getline(rollup, row);) {
            if (row.rfind("Pss:", 0) == 0) total += std::stod(row.substr(4)) / 1024.0;
        }
    }
    return total;
}

bool hasAncestorNamed(QWidget* widget, const std::function<bool(const QString&)>& name, QWidget* upTo) {
    for (QWidget* at = widget; at && at != upTo; at = at->parentWidget()) {
        if (name(at->objectName())) return true;
    }
    return false;
}

// A widget drawn inside the viewport of that table: one of its rows, headers or their parts.
bool insideRows(QWidget* painted, platform::ui::TableView* table) {
    return table && painted != table->viewport() && table->viewport()->isAncestorOf(painted);
}

// The window's frames and the main thread's busy stretches. A frame is an update request of the
// window handled here, so that the clock is read once its paint and flush are over. The stretches
// are cut at the main context's polls: Qt's glib dispatcher emits awake only after a turn has
// dispatched its sources, so its signals alone would leave out all work but the click's.
class FrameClock final : public QObject {
public:
    explicit FrameClock(QWidget& window) : m_window(window) {
        qApp->installEventFilter(this);
        if (QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib")) {
            s_clock = this;
            s_poll = g_main_context_get_poll_func(g_main_context_default());
            g_main_context_set_poll_func(g_main_context_default(), &FrameClock::poll);
        } else {
            auto* dispatcher = QAbstractEventDispatcher::instance();
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
                if (!m_busySince) m_busySince = Clock::now();
            });
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { endStretch(); });
        }
    }
    ~FrameClock() override {
        if (s_clock == this) {
            g_main_context_set_poll_func(g_main_context_default(), s_poll);
            s_clock = nullptr;
        }
        qApp->removeEventFilter(this);
    }

    // Called after each frame with the widgets it painted.
    std::function<void(const std::vector<QPointer<QWidget>>&)> onFrame;

    // The click is sent now: its handling is the start of a busy stretch.
    void startTap(Clock::time_point at) {
        m_busySince = at;
        m_longest = 0;
        m_afterRows = false;
        m_afterRowsNext = false;
        m_longestAfterRows = 0;
        m_overAFrame.clear();
        m_measuring = true;
        m_stopAtStretchEnd = false;
    }
    // The stretch under way is the last one measured.
    void stopAtStretchEnd() { m_stopAtStretchEnd = true; }
    // The stretches after the one under way are also measured apart.
    void startAfterRows() { m_afterRowsNext = true; }
    double longestAfterRows() const { return m_longestAfterRows; }
    bool measuring() const { return m_measuring; }
    double longest() const { return m_longest; }
    // Where the longest stretch lay on the monotonic clock, in seconds (perf's -k CLOCK_MONOTONIC).
    std::pair<double, double> longestSpan() const { return m_longestSpan; }
    // Every stretch over a frame since the tap: its start and length.
    const std::vector<std::pair<Clock::time_point, double>>& overAFrame() const { return m_overAFrame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_inFrame && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == &m_window || m_window.isAncestorOf(widget)) m_painted.emplace_back(widget);
        } else if (event->type() == QEvent::UpdateRequest && !m_inFrame &&
                   (watched == &m_window || watched == m_window.windowHandle())) {
            m_inFrame = true;
            static_cast<QObject*>(watched)->event(event);
            m_inFrame = false;
            auto painted = std::exchange(m_painted, {});
            if (!painted.empty() && onFrame) onFrame(painted);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The thread waits (or looks for ready sources) only inside the poll.
    static gint poll(GPollFD* fds, guint count, gint timeout) {
        if (s_clock) s_clock->endStretch();
        const gint ready = s_poll(fds, count, timeout);
        if (s_clock && !s_clock->m_busySince) s_clock->m_busySince = Clock::now();
        return ready;
    }

    void endStretch() {
        if (!m_busySince) return;
        const auto now = Clock::now();
        if (m_measuring && milliseconds(now - *m_busySince) > m_longest) {
            m_longest = milliseconds(now - *m_busySince);
            m_longestSpan = {seconds(*m_busySince), seconds(now)};
        }
        if (m_measuring && milliseconds(now - *m_busySince) > 16) m_overAFrame.emplace_back(*m_busySince, milliseconds(now - *m_busySince));
        if (m_measuring && m_afterRows) m_longestAfterRows = std::max(m_longestAfterRows, milliseconds(now - *m_busySince));
        m_afterRows = m_afterRows || std::exchange(m_afterRowsNext, false);
        m_busySince.reset();
        if (m_stopAtStretchEnd) m_measuring = false;
    }

    QWidget& m_window;
    bool m_inFrame = false;
    std::vector<QPointer<QWidget>> m_painted;
    std::optional<Clock::time_point> m_busySince;
    bool m_measuring = false;
    bool m_stopAtStretchEnd = false;
    double m_longest = 0;
    bool m_afterRows = false;
    bool m_afterRowsNext = false;
    double m_longestAfterRows = 0;
    std::pair<double, double> m_longestSpan;
    std::vector<std::pair<Clock::time_point, double>> m_overAFrame;
    static inline FrameClock* s_clock = nullptr;
    static inline GPollFunc s_poll = nullptr;
};

struct Figures {
    double firstFrame = 0;
    double rows = 0;
    double atRest = 0;
    double longest = 0;
    double rss = 0;
    std::pair<double, double> longestSpan;
    // For a tap measured past its rows: the longest stretch after them.
    std::optional<double> longestAfterRows;
};

// One tap: what is tapped, what counts as a row of the screen it opens, and the way back.
struct Tap {
    std::string name;
    // What a person does once before the first tap, then before each tap (neither measured).
    std::function<void()> prepare;
    std::function<void()> before;
    std::function<std::pair<QWidget*, QPoint>()> target;
    std::function<bool(QWidget* painted)> isRow;
    std::function<void()> back;
    std::function<double()> bare;
    // What the tap sets going after its rows: the timing runs at least until this holds. None:
    // the rows are enough.
    std::function<bool()> settled = nullptr;
    // The rows on screen are already those the tap reads (a list read again the same, not drawn
    // again): once this holds after the first frame, the rows count as drawn.
    std::function<bool()> shownAlready = nullptr;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench-taps: %s\n", what.c_str());
    std::exit(1);
}

// The app of one launch over an empty data folder, and what a person does on it.
class App {
public:
    App(const std::filesystem::path& data, const std::string& backendUrl) : files(data, backendUrl, queue) {
        // The match screen's statistics pages are web pages; the engine refuses its sandbox to root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        launch = std::make_unique<DesktopLaunch>(queue, files.sources());
        launch->start(launch->userInterface(data / "ImageCache"), LaunchOptions{});
    }
    ~App() { launch.reset(); }

    QWidget& window() { return launch->window(); }
    platform::ui::TabBarController* tabBar() {
        return dynamic_cast<platform::ui::TabBarController*>(launch->window().rootViewController().get());
    }
    platform::ui::ViewController* top(std::size_t tab) {
        auto* tabs = tabBar();
        if (!tabs || tabs->viewControllers().size() <= tab) return nullptr;
        auto* stack = dynamic_cast<platform::ui::NavigationController*>(tabs->viewControllers()[tab].get());
        return stack ? stack->topViewController() : nullptr;
    }
    // The first screen of that type the window holds, shown or not.
    template <class Screen>
    Screen* screen() {
        return testsupport::firstScreen<Screen>(launch->window().rootViewController().get());
    }
    QWidget* shown(const QString& identifier) {
        for (auto* widget : window().findChildren<QWidget*>(identifier)) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
    void runUntil(const std::function<bool()>& done, const std::string& what) {
        if (!testsupport::processEventsUntil(done, kTapPatienceMs)) fail("gave up waiting for " + what);
    }
    // The event loop run for a while, as a person looks before the next tap: timers, deferred
    // deletions and the work an answer posted have run.
    void pause(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    void settle() {
        runUntil([] { return platform::ui::Animations::running() == 0; }, "the animations to end");
        pause(400);
    }
    // A left click at that point of the widget, given to whatever the window shows there.
    void clickAt(QWidget* widget, QPoint at) {
        const QPoint inWindow = widget->mapTo(&window(), at);
        QWidget* hit = window().childAt(inWindow);
        if (!hit) hit = &window();
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window(), inWindow));
    }
    QWidget* waitShown(const QString& identifier) {
        QWidget* widget = nullptr;
        runUntil([&] { return (widget = shown(identifier)) != nullptr; }, identifier.toStdString());
        return widget;
    }
    void click(const QString& identifier) {
        QWidget* widget = waitShown(identifier);
        clickAt(widget, widget->rect().center());
    }

    // The onboarding passed by a tap right of the lit dot per page, then its close button; the
    // consent pop-in answered by its button that accepts everything.
    void reachHome() {
        std::shared_ptr<OnboardingViewController> onboarding;
        runUntil([&] {
            onboarding = std::dynamic_pointer_cast<OnboardingViewController>(launch->window().rootViewController());
            return onboarding && onboarding->view()->isVisible() && !onboarding->pages().empty();
        }, "the onboarding");
        while (!onboarding->closeButton()->isVisible()) {
            auto* dots = onboarding->pageControl();
            const int page = onboarding->currentPageIndex();
            clickAt(dots, QPoint(dots->width() - 4, dots->height() / 2));
            runUntil([&] { return onboarding->currentPageIndex() == page + 1 && !onboarding->pageViewController().isScrolling(); },
                     "the next onboarding page");
        }
        click("vod.evidavozide.onboarding.close");
        runUntil([&] { return tabBar() != nullptr; }, "the tab bar");
        // The pop-in takes taps once it has slid in.
        waitShown("vod.evidavozide.privacypopin");
        settle();
        click("vod.evidavozide.privacypopin.acceptall");
        runUntil([&] { return !shown("vod.evidavozide.privacypopin") && !tabBar()->presentedViewController(); },
                 "the consent pop-in to close");
    }

    std::filesystem::path offerFile() const {
        return files.container / std::string(ZNTWidgetCommon::AppConstants::offerDatabaseFileName);
    }

    std::shared_ptr<platform::QtMainQueue> queue = std::make_shared<platform::QtMainQueue>();
    test::LaunchSources files;
    std::unique_ptr<DesktopLaunch> launch;
};

// Makes one tap and times it.
Figures measure(App& app, FrameClock& clock, const Tap& tap) {
    if (tap.before) tap.before();
    const auto [widget, at] = tap.target();
    if (!widget) fail("nothing to tap for " + tap.name);
    // Whatever the screen still had to draw is drawn before the finger comes down.
    QCoreApplication::processEvents();

    std::optional<Clock::time_point> firstFrame;
    std::optional<Clock::time_point> rows;
    std::optional<Clock::time_point> atRest;
    double rss = 0;
    clock.onFrame = [&](const std::vector<QPointer<QWidget>>& painted) {
        const auto now = Clock::now();
        if (!firstFrame) firstFrame = now;
        if (rows) return;
        for (const auto& widget : painted) {
            if (widget && tap.isRow(widget)) {
                rows = now;
                rss = residentMegabytes();
                clock.startAfterRows();
                return;
            }
        }
    };
    QEventLoop loop;
    QTimer check;
    bool settled = !tap.settled;
    bool stopping = false;
    const auto start = Clock::now();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (firstFrame && !rows && tap.shownAlready && tap.shownAlready()) {
            rows = Clock::now();
            rss = residentMegabytes();
            clock.startAfterRows();
        }
        if (rows && !settled && tap.settled()) settled = true;
        if (rows && !atRest && platform::ui::Animations::running() == 0) atRest = Clock::now();
        if (!stopping && rows && settled && atRest && Clock::now() - start >= std::chrono::milliseconds(kTapWindowMs)) {
            stopping = true;
            clock.stopAtStretchEnd();
        }
        if (stopping && !clock.measuring()) loop.quit();
    });
    clock.startTap(start);
    app.clickAt(widget, at);
    check.start(5);
    QTimer::singleShot(kTapPatienceMs, &loop, [&] { fail("the rows of " + tap.name + " were not drawn"); });
    loop.exec();
    clock.onFrame = nullptr;
    Figures figures{milliseconds(*firstFrame - start), milliseconds(*rows - start), milliseconds(*atRest - start), clock.longest(), rss,
                    clock.longestSpan(), std::nullopt};
    figures.longestAfterRows = clock.longestAfterRows();
    return figures;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Row {
    std::string name;
    Figures cold;
    Figures warm;
    std::optional<double> bare;
};

void print(const char* state, const std::string& name, const Figures& f, std::optional<double> bare) {
    std::printf("%-16s %-5s first frame %8.1f ms  rows %8.1f ms  at rest %8.1f ms  longest %7.1f ms  RSS %6.0f MB", name.c_str(),
                state, f.firstFrame, f.rows, f.atRest, f.longest, f.rss);
    if (bare) std::printf("  bare %6.2f ms", *bare);
    if (f.longestAfterRows) std::printf("  longest after the rows %6.1f ms", *f.longestAfterRows);
    if (gPrintSpans) std::printf("  longest at %.6f..%.6f", f.longestSpan.first, f.longestSpan.second);
    std::printf("%s\n", f.longest > 16 ? "  (over a frame)" : "");
    std::fflush(stdout);
}

Row run(App& app, FrameClock& clock, const Tap& tap) {
    Row row{tap.name, {}, {}, std::nullopt};
    if (tap.prepare) tap.prepare();
    app.settle();
    row.cold = measure(app, clock, tap);
    app.settle();
    if (tap.bare) {
        double best = 1e300;
        for (int i = 0; i < kBareReads; ++i) best = std::min(best, tap.bare());
        row.bare = best;
    }
    print("cold", tap.name, row.cold, row.bare);
    std::vector<Figures> warm;
    for (int i = 0; i < kWarmTaps; ++i) {
        tap.back();
        app.settle();
        warm.push_back(measure(app, clock, tap));
        app.settle();
        print("warm", tap.name, warm.back(), std::nullopt);
    }
    const auto column = [&](double Figures::*field) {
        std::vector<double> values;
        for (const auto& figures : warm) values.push_back(figures.*field);
        return median(values);
    };
    row.warm = {column(&Figures::firstFrame), column(&Figures::rows), column(&Figures::atRest), column(&Figures::longest),
                column(&Figures::rss), {}, std::nullopt};
    {
        std::vector<double> after;
        for (const auto& figures : warm) after.push_back(*figures.longestAfterRows);
        row.warm.longestAfterRows = median(after);
    }
    return row;
}

template <class Work>
double timed(Work work) {
    const auto start = Clock::now();
    work();
    return milliseconds(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    for (int i = 1; i < argc; ++i) gPrintSpans = gPrintSpans || std::string(argv[i]) == "--spans";
    platform::ui::Animations::setEnabled(true);
    platform::ui::Animations::setDurationScale(1.0);

    testsupport::BackendProcess backend({"--db-profile", "large"});
    test::TemporaryDirectory data;
    App app(data.path(), backend.url());
    app.window().resize(390, 844);
    app.reachHome();
    FrameClock clock(app.window());
    const auto home = Clock::now();
    clock.startTap(home);
    // The first launch's downloads and installation end before the first tap, and the browser
    // engine, started once the player leaves the app untouched a while, has started and readied
    // its first page.
    // Resident memory just before the engine's libraries load, just after its start and after its
    // first page; when each of the three steps had ended.
    double engineBefore = residentMegabytes();
    std::optional<double> engineAfter;
    std::optional<double> pageAfter;
    std::optional<Clock::time_point> loadedAt, startedAt, readiedAt;
    QTimer beforeEngine;
    QObject::connect(&beforeEngine, &QTimer::timeout, [&] {
        if (!platform::ui::WebView::isEngineLoaded()) engineBefore = residentMegabytes();
        if (platform::ui::WebView::isEngineLoaded() && !loadedAt) loadedAt = Clock::now();
        if (platform::ui::WebView::isEngineStarted(true) && !engineAfter) engineAfter = residentMegabytes(), startedAt = Clock::now();
        if (platform::ui::WebView::isPageReady(true) && !pageAfter) pageAfter = residentMegabytes(), readiedAt = Clock::now();
    });
    beforeEngine.start(5);
    app.runUntil([&] { return std::filesystem::exists(app.offerFile()); }, "the offer file");
    app.pause(3000);
    app.runUntil([&] { return pageAfter.has_value(); }, "the browser engine's start and its first page");
    beforeEngine.stop();
    app.pause(2000);
    const auto after = [&](Clock::time_point at) { return std::chrono::duration<double>(at - home).count(); };
    std::printf("before the first tap: longest stretch %.1f ms%s; the engine's start: RSS %.0f -> %.0f MB, %.0f with its "
                "first page (%.0f two seconds later), its helper processes %.0f MB (proportional set)\n",
                clock.longest(), gPrintSpans ? (" at " + std::to_string(clock.longestSpan().first)).c_str() : "", engineBefore,
                *engineAfter, *pageAfter, residentMegabytes(), engineProcessesMegabytes());
    std::printf("  after home: libraries loaded by %.2f s, engine started by %.2f s, first page readied by %.2f s; "
                "stretches over a frame:",
                after(*loadedAt), after(*startedAt), after(*readiedAt));
    for (const auto& [start, length] : clock.overAFrame()) std::printf(" %.1f ms at %.2f s", length, after(start));
    std::printf("\n");

    const double nowSeconds = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    bench::Bare bare(app.offerFile().string());
    const auto [sportId, sportEvents] = bench::bareBiggestSport(bare, nowSeconds);
    // The sport page's own statement (every event), read over the bare C API.
    const auto sportStatement =
        SportsOfferDataSource::eventsStatement(sportId, std::nullopt, std::nullopt, std::nullopt, nowSeconds);
    std::printf("offer: the biggest sport (%lld) has %lld events; window 390x844, animations on\n",
                static_cast<long long>(sportId), static_cast<long long>(sportEvents));

    constexpr std::size_t kHome = 0;
    constexpr std::size_t kSports = 2;
    constexpr std::size_t kPool = 4;
    const auto identified = [&](const char* identifier) {
        return [&app, identifier]() -> std::pair<QWidget*, QPoint> {
            QWidget* widget = app.waitShown(QString::fromLatin1(identifier));
            return {widget, widget->rect().center()};
        };
    };
    const auto toHome = [&] { app.click("vod.evidavozide.home.tabbar.item"); };
    const auto back = [&] { app.click("navigation.back"); };
    const auto toSportsTab = [&] {
        app.click("vod.evidavozide.sports.tabbar.item");
        app.runUntil([&] { return app.shown("vod.evidavozide.sports"); }, "the sports tab");
    };
    const auto sportPage = [&] { return dynamic_cast<SportDetailsViewController*>(app.top(kSports)); };
    const auto sportListLoaded = [&] {
        auto* page = sportPage();
        auto* list = page ? page->listView() : nullptr;
        return list && list->isVisible() && !list->loader() && !list->fullData().empty();
    };
    const auto chip = [&](const std::function<bool(const ChipFilterUIModel&)>& which) -> ChipFilterView* {
        auto* page = sportPage();
        if (!page) return nullptr;
        for (auto* view : page->filterBar()->findChildren<ChipFilterView*>("vod.evidavozide.chipFilter.label")) {
            if (view->isVisible() && which(view->filter())) return view;
        }
        return nullptr;
    };
    const auto scoreExact = [](const ChipFilterUIModel& filter) { return filter.label == "Score exact"; };
    // The sport page's events and rows: another market type lists other rows.
    const auto listShape = [&] {
        std::pair<std::size_t, std::size_t> shape{0, 0};
        for (const auto& day : sportPage()->listView()->fullData()) {
            for (const auto& event : day.events) {
                shape.first += 1;
                shape.second += event.elementsBeforeExpandZone.size() + event.elementsInsideExpandZone.size() +
                                event.elementsAfterExpandZone.size();
            }
        }
        return shape;
    };
    std::pair<std::size_t, std::size_t> shapeBefore;
    std::optional<std::int64_t> scoreExactType;
    // The market type the sport's page opens with.
    std::optional<std::int64_t> openedType;
    bool openedTypeKnown = false;
    std::int64_t matchEventId = 0;

    // That chip, the chip bar turned by the wheel until it shows it whole: further along the bar
    // than the window is wide, it is out of reach.
    const auto chipInView = [&](const std::function<bool(const ChipFilterUIModel&)>& which, const std::string& what) {
        ChipFilterView* view = nullptr;
        app.runUntil([&] { return (view = chip(which)) != nullptr; }, what);
        auto* bar = sportPage()->filterBar()->chipBar();
        for (int turn = 0; turn < 40; ++turn) {
            const QRect inBar(view->mapTo(bar->viewport(), QPoint(0, 0)), view->size());
            if (bar->viewport()->rect().contains(inBar)) break;
            const QPointF at = bar->viewport()->rect().center();
            QWheelEvent wheel(at, bar->viewport()->mapToGlobal(at), QPoint(), QPoint(inBar.left() < 0 ? 120 : -120, 0),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(bar->viewport(), &wheel);
            app.settle();
        }
        return view;
    };
    // The chip of the market type the page opened with, else the selected one again, which a tap
    // lets go.
    const auto openedChipInView = [&] {
        const auto opened = [&](const ChipFilterUIModel& filter) { return ChipFilterUIMapping::marketTypeId(filter) == openedType; };
        if (chip(opened)) return chipInView(opened, "the first market type's chip");
        if (chip(scoreExact)) return chipInView(scoreExact, "the Score exact chip");
        fail("no chip leads back to the page's first market type");
    };
    const auto backToOpenedType = [&] {
        if (sportPage()->filterBar()->selectedMarketTypeId() == openedType) return;
        ChipFilterView* view = openedChipInView();
        app.clickAt(view, view->rect().center());
        app.runUntil([&] { return sportListLoaded() && sportPage()->filterBar()->selectedMarketTypeId() == openedType; },
                     "the page's first market type");
    };
    // A row of the sport's page once it lists that market type's rows, other than before the tap.
    const auto shownWithType = [&](std::function<std::optional<std::int64_t>()> type) {
        return [&, type](QWidget* painted) {
            return sportListLoaded() && sportPage()->filterBar()->selectedMarketTypeId() == type() && listShape() != shapeBefore &&
                   insideRows(painted, sportPage()->listView()->tableView());
        };
    };

    std::vector<Tap> taps;
    taps.push_back({"sports tab", nullptr, toHome, identified("vod.evidavozide.sports.tabbar.item"),
                    [&](QWidget* painted) {
                        auto* tab = app.screen<SportsViewController>();
                        return tab && insideRows(painted, tab->tableView());
                    },
                    toHome, nullptr});
    taps.push_back({"sport page", nullptr, toSportsTab,
                    [&]() -> std::pair<QWidget*, QPoint> {
                        const auto name = QStringLiteral("vod.evidavozide.sports.alloffer_%1").arg(sportId);
                        auto* row = app.waitShown(name);
                        auto* button = row->findChild<AllOfferButton*>();
                        return {button, button ? button->rect().center() : QPoint()};
                    },
                    [&](QWidget* painted) {
                        return sportListLoaded() && insideRows(painted, sportPage()->listView()->tableView());
                    },
                    back, [&] { return timed([&] { (void)bench::bareEventList(bare, sportStatement.sql, sportStatement.arguments); }); }});
    taps.push_back({"Score exact", nullptr, [&] { app.runUntil(sportListLoaded, "the sport page's rows"); },
                    [&]() -> std::pair<QWidget*, QPoint> {
                        ChipFilterView* view = chipInView(scoreExact, "the Score exact chip");
                        scoreExactType = ChipFilterUIMapping::marketTypeId(view->filter());
                        shapeBefore = listShape();
                        if (!openedTypeKnown) openedType = sportPage()->filterBar()->selectedMarketTypeId();
                        openedTypeKnown = true;
                        return {view, view->rect().center()};
                    },
                    shownWithType([&] { return scoreExactType; }), backToOpenedType, nullptr});
    // The way back: the market type the page opened with, by its chip.
    taps.push_back({"first market type", nullptr,
                    [&] {
                        app.runUntil(sportListLoaded, "the sport page's rows");
                        if (sportPage()->filterBar()->selectedMarketTypeId() != scoreExactType) {
                            ChipFilterView* view = chipInView(scoreExact, "the Score exact chip");
                            app.clickAt(view, view->rect().center());
                            app.runUntil([&] { return sportListLoaded() && sportPage()->filterBar()->selectedMarketTypeId() == scoreExactType; },
                                         "the Score exact rows");
                            app.settle();
                        }
                        shapeBefore = listShape();
                    },
                    [&]() -> std::pair<QWidget*, QPoint> {
                        ChipFilterView* view = openedChipInView();
                        return {view, view->rect().center()};
                    },
                    shownWithType([&] { return openedType; }),
                    [&] {
                        ChipFilterView* view = chipInView(scoreExact, "the Score exact chip");
                        app.clickAt(view, view->rect().center());
                        app.runUntil([&] { return sportListLoaded() && sportPage()->filterBar()->selectedMarketTypeId() == scoreExactType; },
                                     "the Score exact rows");
                    },
                    nullptr});
    const auto matchScreen = [&] { return dynamic_cast<MatchTabsViewController*>(app.top(kSports)); };
    taps.push_back({"match",
                    [&] {
                        // Back on the market type the page opened with.
                        backToOpenedType();
                    },
                    nullptr,
                    [&]() -> std::pair<QWidget*, QPoint> {
                        app.runUntil(sportListLoaded, "the sport page's rows");
                        sportPage()->listView()->tableView()->layoutIfNeeded();
                        for (auto* cell : sportPage()->listView()->tableView()->visibleCells()) {
                            auto* header = dynamic_cast<EventDetailsTableViewCell*>(cell);
                            if (!header || !header->isVisible()) continue;
                            const auto& model = header->eventInformationsView()->eventInformationsModel;
                            if (!model || (matchEventId != 0 && model->eventId != matchEventId)) continue;
                            matchEventId = model->eventId;
                            auto* button = header->eventInformationsView()->fullViewButton();
                            return {button, button->rect().center()};
                        }
                        return {nullptr, {}};
                    },
                    [&](QWidget* painted) {
                        auto* tabs = matchScreen();
                        if (!tabs || tabs->pages().empty()) return false;
                        auto* markets = dynamic_cast<MatchViewController*>(tabs->pages().front().get());
                        return markets && markets->isViewLoaded() && !markets->fullData().empty() &&
                               insideRows(painted, markets->tableView());
                    },
                    back, [&] { return timed([&] { (void)bench::bareMatchMarkets(bare, matchEventId); }); }});
    // The match's statistics: its first tap starts the browser engine.
    taps.push_back({"statistics tab", nullptr, nullptr, identified("vod.evidavozide.match.tab.head-to-head"),
                    [&](QWidget* painted) {
                        auto* stats = app.screen<StatsWidgetViewController>();
                        return stats && stats->webView() && stats->viewState() == StatsWidgetViewState::didShowSuccessfully &&
                               stats->webView()->isAncestorOf(painted);
                    },
                    [&] { app.click("vod.evidavozide.match.tab.offer"); }, nullptr});
    // The first outcome a person sees on the sport's page that is not in the bet slip yet.
    const auto outcomeToPick = [&]() -> BaseOutcome* {
        app.runUntil(sportListLoaded, "the sport page's rows");
        for (auto* cell : sportPage()->listView()->tableView()->visibleCells()) {
            if (auto* row = dynamic_cast<OutcomesTableViewCell*>(cell); row && row->isVisible()) {
                for (auto* button : row->outcomeViews()) {
                    if (button->isVisible() && button->isEnabled() && !button->isSelected()) return button;
                }
            }
        }
        fail("no outcome to pick on the sport page");
    };
    const auto cartCounted = [&] { return app.shown("ror.ozerezuzora.ravaz.fabbutton.countLabel") != nullptr; };
    // The outcome tapped, and the closed bet-slip area's cart table, which is readied for it.
    QPointer<BaseOutcome> picked;
    QPointer<platform::ui::TableView> closedCart;
    const auto cartHoldsABet = [&] {
        if (!closedCart) return false;
        const auto cells = closedCart->visibleCells();
        return std::any_of(cells.begin(), cells.end(), [](platform::ui::TableViewCell* cell) {
            return cell->objectName().startsWith("ror.ozerezuzora.ravaz.mycart.bet.");
        });
    };
    taps.push_back({"outcome pick",
                    [&] {
                        if (app.top(kSports) != sportPage()) back();
                    },
                    nullptr,
                    [&]() -> std::pair<QWidget*, QPoint> {
                        picked = outcomeToPick();
                        for (QWidget* top : QApplication::topLevelWidgets()) {
                            if (auto* table = top->findChild<platform::ui::TableView*>("ror.ozerezuzora.ravaz.mycart.table")) {
                                closedCart = table;
                            }
                        }
                        if (!closedCart) fail("the bet-slip area is not readied while closed");
                        return {picked, picked->rect().center()};
                    },
                    [&](QWidget* painted) {
                        return picked && picked->isSelected() && (painted == picked || picked->isAncestorOf(painted));
                    },
                    [&] {
                        // Taken back by a tap on it again.
                        app.clickAt(picked, picked->rect().center());
                        app.runUntil([&] { return !cartCounted() && !cartHoldsABet(); }, "the outcome taken back");
                    },
                    nullptr, cartHoldsABet});
    // The days the open-bets list showed before the tap, and how many lists it had been given.
    const EventsSectionUIModel* openBetsShown = nullptr;
    std::uint64_t openBetsReceived = 0;
    taps.push_back({"open-bets tab",
                    [&] {
                        // A person leaves the sport's page with an outcome in the bet slip.
                        if (app.top(kSports) != sportPage()) back();
                        app.settle();
                        // The outcome picked at the tap before.
                        if (!cartCounted()) {
                            BaseOutcome* outcome = outcomeToPick();
                            app.clickAt(outcome, outcome->rect().center());
                            app.runUntil(cartCounted, "the cart's count");
                        }
                        app.settle();
                        back();
                        app.settle();
                    },
                    [&] {
                        toHome();
                        auto* tab = app.screen<OpenBetsTabViewController>();
                        openBetsShown = tab && tab->listView() ? tab->listView()->fullData().data() : nullptr;
                        openBetsReceived = tab && tab->listView() ? tab->listView()->listsReceived() : 0;
                    },
                    identified("vod.evidavozide.openbets.tabbar.item"),
                    [&](QWidget* painted) {
                        auto* tab = app.screen<OpenBetsTabViewController>();
                        auto* list = tab ? tab->listView() : nullptr;
                        // The events read at this tap: warm, the former rows stay on screen until then,
                        // and stay when the same events are read again.
                        return list && list->isVisible() && !list->loader() && !list->fullData().empty() &&
                               list->listsReceived() != openBetsReceived && insideRows(painted, list->tableView());
                    },
                    toHome, [&] { return timed([&] { (void)bench::bareOpenEvents(bare, nowSeconds); }); }, nullptr,
                    [&] {
                        auto* tab = app.screen<OpenBetsTabViewController>();
                        auto* list = tab ? tab->listView() : nullptr;
                        return list && list->isVisible() && !list->loader() && !list->fullData().empty() &&
                               list->fullData().data() == openBetsShown && list->listsReceived() != openBetsReceived;
                    }});
    taps.push_back({"pool-game tab", nullptr, toHome, identified("vod.evidavozide.tombrasports.tabbar.item"),
                    [&](QWidget* painted) {
                        return hasAncestorNamed(painted, [](const QString& name) {
                            return name.startsWith("vod.evidavozide.tombraSports.openGrids.") && !name.endsWith(".goToMyGrids") &&
                                   !name.contains(".empty");
                        }, &app.window());
                    },
                    toHome, nullptr});
    // A grid of the pool game's tab: its play page, the grid's rows of matches.
    const auto poolGrid = [&] { return dynamic_cast<TombraSportsPlayGridRootViewController*>(app.top(kPool)); };
    const auto openGridsListed = [&] {
        auto* grids = app.screen<TombraSportsOpenGridsViewController>();
        return !poolGrid() && grids && !grids->data().empty() && grids->view()->isVisible();
    };
    const auto leaveGrid = [&] {
        back();
        app.runUntil(openGridsListed, "the open grids");
    };
    taps.push_back({"pool grid",
                    [&] {
                        app.click("vod.evidavozide.tombrasports.tabbar.item");
                        app.runUntil(openGridsListed, "the open grids");
                    },
                    nullptr,
                    [&]() -> std::pair<QWidget*, QPoint> {
                        app.runUntil(openGridsListed, "the open grids");
                        for (auto* row : app.window().findChildren<QAbstractButton*>()) {
                            const QString name = row->objectName();
                            if (row->isVisible() && name.startsWith("vod.evidavozide.tombraSports.openGrids.") &&
                                !name.endsWith(".goToMyGrids")) {
                                return {row, row->rect().center()};
                            }
                        }
                        return {nullptr, {}};
                    },
                    [&](QWidget* painted) {
                        auto* grid = poolGrid();
                        if (!grid || !grid->data() || !grid->currentPage() || !grid->currentPage()->isAncestorOf(painted)) return false;
                        for (QWidget* at = painted; at; at = at->parentWidget()) {
                            if (dynamic_cast<TombraSportsGridDefaultTableViewCell*>(at)) return true;
                        }
                        return false;
                    },
                    leaveGrid, nullptr});
    const auto closeArea = [&] {
        app.click("ror.ozerezuzora.ravaz.demat.closebutton");
        app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat"); }, "the bet-slip area to close");
    };
    taps.push_back({"bet-slip area",
                    [&] {
                        // The grid's page hides the tab bar.
                        if (poolGrid()) leaveGrid();
                    },
                    toHome, identified("ror.ozerezuzora.ravaz.fabbutton"),
                    [&](QWidget* painted) {
                        auto* cart = app.screen<MyCartTabViewController>();
                        return cart && cart->isViewLoaded() && cart->view()->isVisible() && insideRows(painted, cart->tableView());
                    },
                    closeArea, nullptr});
    taps.push_back({"my bets", nullptr, nullptr,
                    [&]() -> std::pair<QWidget*, QPoint> {
                        QWidget* tab = nullptr;
                        app.runUntil([&] {
                            return (tab = app.shown("ror.ozerezuzora.ravaz.mybets.tabheader.badge")) ||
                                   (tab = app.shown("ror.ozerezuzora.ravaz.mybets.tabheader"));
                        }, "the my-bets tab");
                        return {tab, tab->rect().center()};
                    },
                    [&](QWidget* painted) {
                        auto* bets = app.screen<MyBetsTabViewController>();
                        if (!bets || !bets->isViewLoaded() || !bets->view()->isVisible()) return false;
                        return insideRows(painted, bets->tableView()) ||
                               hasAncestorNamed(painted, [](const QString& name) {
                                   return name == "ror.ozerezuzora.ravaz.mybets.emptyview";
                               }, &app.window());
                    },
                    [&] { app.click("ror.ozerezuzora.ravaz.mycart.tabheader"); }, nullptr});
    const auto menuIsOpen = [&] {
        auto* tabs = dynamic_cast<ZNTTabBarController*>(app.tabBar());
        return tabs && tabs->menuOriginX() == 0;
    };
    const auto menuIsClosed = [&] {
        auto* tabs = dynamic_cast<ZNTTabBarController*>(app.tabBar());
        return tabs && tabs->menuOriginX() < 0;
    };
    taps.push_back({"menu", nullptr,
                    [&] {
                        if (app.shown("ror.ozerezuzora.ravaz.demat")) closeArea();
                        toHome();
                    },
                    identified("vod.evidavozide.menu.burgerbutton"),
                    [&](QWidget* painted) {
                        return hasAncestorNamed(painted, [](const QString& name) {
                            return name.startsWith("vod.evidavozide.menu.") && (name.endsWith(".header") || name.endsWith("item"));
                        }, &app.window());
                    },
                    [&] {
                        app.click("vod.evidavozide.menu.closebutton");
                        app.runUntil(menuIsClosed, "the menu to close");
                    },
                    nullptr});
    taps.push_back({"promotions", nullptr,
                    [&] {
                        if (!menuIsOpen()) {
                            app.click("vod.evidavozide.menu.burgerbutton");
                            app.runUntil(menuIsOpen, "the menu to open");
                            app.settle();
                        }
                    },
                    identified("vod.evidavozide.menu.promositem"),
                    [&](QWidget* painted) {
                        auto* promos = dynamic_cast<PromosViewController*>(app.top(kHome));
                        return promos && !promos->data().empty() && !promos->isLoaderShown() &&
                               insideRows(painted, promos->tableView());
                    },
                    [&] {
                        back();
                        app.runUntil([&] { return dynamic_cast<PromosViewController*>(app.top(kHome)) == nullptr; }, "home");
                    },
                    nullptr});

    // The biggest competition's page, from its row on the sports tab.
    const auto [competitionId, competitionEvents] = bench::bareBiggestCompetition(bare, sportId, nowSeconds);
    std::printf("offer: its biggest competition (%lld) has %lld events\n", static_cast<long long>(competitionId),
                static_cast<long long>(competitionEvents));
    const auto competitionStatement = SportsOfferDataSource::eventsStatement(
        sportId, std::set<std::int64_t>{competitionId}, std::nullopt, std::nullopt, nowSeconds);
    const auto sportsRoot = [&] {
        // The promotions, pushed on the home tab, hide the tab bar.
        if (dynamic_cast<PromosViewController*>(app.top(kHome))) {
            back();
            app.runUntil([&] { return dynamic_cast<PromosViewController*>(app.top(kHome)) == nullptr; }, "home");
        }
        app.click("vod.evidavozide.sports.tabbar.item");
        app.runUntil([&] { return app.tabBar()->selectedIndex() == static_cast<int>(kSports); }, "the sports tab");
        while (!dynamic_cast<SportsViewController*>(app.top(kSports))) {
            back();
            app.runUntil([&] { return dynamic_cast<SportsViewController*>(app.top(kSports)) != nullptr; }, "the sports tab's root");
        }
        app.runUntil([&] { return app.shown("vod.evidavozide.sports") != nullptr; }, "the sports tab");
        app.settle();
    };
    const auto competitionRow = [&]() -> CompetitionView* {
        const QString prefix = QStringLiteral("vod.evidavozides.sports.competition_%1_").arg(competitionId);
        for (auto* title : app.window().findChildren<QWidget*>()) {
            if (!title->isVisible() || !title->objectName().startsWith(prefix)) continue;
            for (auto* up = title->parentWidget(); up; up = up->parentWidget()) {
                if (auto* view = dynamic_cast<CompetitionView*>(up)) return view;
            }
        }
        return nullptr;
    };
    taps.push_back({"competition page", sportsRoot, sportsRoot,
                    [&]() -> std::pair<QWidget*, QPoint> {
                        CompetitionView* row = nullptr;
                        auto* table = app.screen<SportsViewController>()->tableView();
                        // Further down the list than the window is high, or past its sport's
                        // first competitions: the wheel brings it in, "show more" lists it.
                        bool showedMore = false;
                        for (int turn = 0; turn < 80 && (row = competitionRow()) == nullptr; ++turn) {
                            if (QWidget* more = app.shown(QStringLiteral("vod.evidavozide.sports.showmore_%1").arg(sportId));
                                more && !showedMore) {
                                showedMore = true;
                                app.clickAt(more, more->rect().center());
                                app.settle();
                                continue;
                            }
                            const QPointF at = table->viewport()->rect().center();
                            QWheelEvent wheel(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                              Qt::NoModifier, Qt::NoScrollPhase, false);
                            QCoreApplication::sendEvent(table->viewport(), &wheel);
                            app.settle();
                        }
                        if (!row) fail("no row of the biggest competition on the sports tab");
                        return {row, row->rect().center()};
                    },
                    [&](QWidget* painted) { return sportListLoaded() && insideRows(painted, sportPage()->listView()->tableView()); },
                    sportsRoot,
                    [&] {
                        return timed([&] {
                            (void)bench::bareEventList(bare, competitionStatement.sql, competitionStatement.arguments);
                        });
                    }});

    std::vector<Row> rows;
    for (const auto& tap : taps) rows.push_back(run(app, clock, tap));

    std::printf("\n%-16s | %-27s | %-27s | %-15s | %-11s | %s\n", "tap", "first frame ms cold / warm", "rows ms cold / warm",
                "longest ms c/w", "RSS MB c/w", "bare ms");
    for (const auto& row : rows) {
        char bareRead[32] = "-";
        if (row.bare) std::snprintf(bareRead, sizeof bareRead, "%.2f", *row.bare);
        std::printf("%-16s | %12.1f / %12.1f | %12.1f / %12.1f | %6.1f / %6.1f | %4.0f / %4.0f | %7s%s\n", row.name.c_str(),
                    row.cold.firstFrame, row.warm.firstFrame, row.cold.rows, row.warm.rows, row.cold.longest, row.warm.longest,
                    row.cold.rss, row.warm.rss, bareRead, row.cold.longest > 16 || row.warm.longest > 16 ? "  over a frame" : "");
        if (row.cold.longestAfterRows) {
            std::printf("%-16s   longest after the rows ms c/w: %6.1f / %6.1f\n", "", *row.cold.longestAfterRows,
                        *row.warm.longestAfterRows);
        }
    }
    // Where the memory is once a person has stopped tapping: mapped files (code, fonts, the browser
    // engine's data), anonymous memory, and of it the heap's bytes in use.
    app.pause(kQuietMs);
    const struct mallinfo2 heap = ::mallinfo2();
    std::printf("after %d s without a tap: RSS %.0f MB, of which anonymous %.0f MB; heap in use %.1f MB; the engine's helper "
                "processes %.0f MB\n",
                kQuietMs / 1000, residentMegabytes(), anonymousMegabytes(), static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0),
                engineProcessesMegabytes());
    const auto& sport = rows[1];
    std::printf("ratio %.2f\n", sport.warm.longest / *sport.bare);
    std::fflush(stdout);
    return 0;
}
