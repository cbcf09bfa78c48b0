// Cold start: the time from starting quorva-sport to its first frame (the splash, the moment its
// line "first frame drawn" arrives) and to its first tab drawn (its line "first tab frame
// drawn"), with the databases a first launch stored: the backend answers that they are
// unchanged, so nothing is downloaded again; the tab bar follows the splash's start-up requests.
// Then the same for a bare Qt window with as many widgets as the app's at its first tab frame,
// shown and drawn once: its first frame is its only one.
// Each run is a fresh process, both offscreen; the two sides alternate in pairs, and the medians
// of the pair ratios are printed last, the first tab frame's on the last line.
//
// A returning player has answered the consent pop-in. Between the first launch and the measured
// ones, the bench stores an "accept all" answered from the pop-in with the consent layer's own
// code (platform::ConsentManager), and the consent version the app keeps beside it, as the
// bundle's Info.json gives them; so the measured launches open home without the pop-in.
// "bench-cold_start --consent-unanswered" leaves the question unanswered: every launch asks it.
//
// "bench-cold_start --baseline <widgets>" is the bare window itself.

#include "platform/consent/ConsentManager.h"
#include "platform/core/Clock.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ChildProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int kPairs = 9;
// Where the app records the version it last ran.
constexpr std::string_view kRecordedVersionKey = "UpdateBundleShortVersion";
// Both sides print a line beginning so once their first frame is drawn; the app prints a
// second one once its tab bar is.
constexpr const char* kFirstFrameLine = "first frame drawn";
constexpr const char* kFirstTabFrameLine = "first tab frame drawn";

class FirstPaintQuits final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            std::printf("%s\n%s\n", kFirstFrameLine, kFirstTabFrameLine);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

int runBaseline(int argc, char* argv[], int widgets) {
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QWidget window;
    window.resize(390, 844);
    auto* layout = new QVBoxLayout(&window);
    for (int i = 1; i < widgets; ++i) layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i)));
    FirstPaintQuits quits;
    application.installEventFilter(&quits);
    window.show();
    return QApplication::exec();
}

struct Run {
    double secondsToFirstFrame = 0;
    double secondsToFirstTabFrame = 0;
    std::string output;
};

// Starts the program with the extra environment, waits for it and reads what it printed.
std::optional<Run> run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<std::string> variables(environment);
    for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> args(arguments);
    std::vector<char*> argv;
    for (auto& argument : args) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return std::nullopt;
    }
    Run result;
    std::optional<double> firstFrame;
    std::optional<double> firstTabFrame;
    const auto arrived = [&](const char* line, std::optional<double>& at) {
        if (!at && result.output.find(line) != std::string::npos) {
            at = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
    };
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(pipe[0], buffer, sizeof buffer)) > 0) {
        result.output.append(buffer, static_cast<std::size_t>(got));
        arrived(kFirstFrameLine, firstFrame);
        arrived(kFirstTabFrameLine, firstTabFrame);
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!firstFrame || !firstTabFrame || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    result.secondsToFirstFrame = *firstFrame;
    result.secondsToFirstTabFrame = *firstTabFrame;
    return result;
}

std::optional<int> widgetCount(const std::string& output) {
    const auto marker = output.find(kFirstTabFrameLine);
    if (marker == std::string::npos) return std::nullopt;
    long long milliseconds = 0;
    int widgets = 0;
    if (std::sscanf(output.c_str() + marker, "first tab frame drawn after %lld ms with %d widgets", &milliseconds, &widgets) != 2) {
        return std::nullopt;
    }
    return widgets;
}

// The splash records the app's version in the standard preferences as it routes on.
bool firstLaunchPassesTheSplash(const std::string& app, const std::filesystem::path& home, const std::string& backendUrl) {
    testsupport::ChildProcess first(app, {{}, {{"QT_QPA_PLATFORM", "offscreen"}, {"QUORVA_HOME", home.string()},
                                                {"QUORVA_BACKEND_URL", backendUrl}}});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        const platform::KeyValueStore preferences(home / "Preferences", std::string(platform::KeyValueStore::kStandardSuiteName));
        if (preferences.string(kRecordedVersionKey)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// What answering the pop-in with "accept all" stores, for the bundle's consent configuration
// (TagCommander in resources/Info.json: version "1", categories 1 to 4).
void answerConsentWithAcceptAll(const std::filesystem::path& home) {
    constexpr const char* kConsentVersion = "1";
    constexpr int kFromThePopIn = 0;
    constexpr int kAcceptAll = 0;
    auto preferences = std::make_shared<platform::KeyValueStore>(home / "Preferences",
                                                                 std::string(platform::KeyValueStore::kStandardSuiteName));
    platform::ConsentManager consent(preferences, std::make_shared<platform::SystemClock>());
    consent.setConsentVersion(kConsentVersion);
    std::map<std::string, std::string> accepted;
    for (int category = 1; category <= 4; ++category) accepted["PRIVACY_CAT_" + std::to_string(category)] = "1";
    consent.saveConsent(accepted, kFromThePopIn, kAcceptAll);
    // The app's own record of the version the player answered.
    preferences->setString("consentVersionKey", std::string(kConsentVersion));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--baseline") == 0) return runBaseline(argc, argv, std::atoi(argv[2]));
    const bool consentUnanswered = argc == 2 && std::strcmp(argv[1], "--consent-unanswered") == 0;

    quorva::test::TemporaryDirectory data;
    const std::vector<std::string> common{"QT_QPA_PLATFORM=offscreen", "QUORVA_HOME=" + data.path().string()};
    const std::string app = QUORVA_APP_EXECUTABLE;

    // A first launch stores the databases, as a player's would, and routes to the onboarding
    // pages, recording the app's version; once that is recorded it is ended. The launches
    // measured are the player's next ones, which open on the tab bar.
    testsupport::BackendProcess backend({"--db-profile", "small"});
    auto appEnvironment = common;
    appEnvironment.push_back("QUORVA_BACKEND_URL=" + backend.url());
    if (!firstLaunchPassesTheSplash(app, data.path(), backend.url())) {
        std::fprintf(stderr, "the first launch did not pass the splash\n");
        return 1;
    }
    if (!consentUnanswered) answerConsentWithAcceptAll(data.path());
    std::printf("consent %s\n", consentUnanswered ? "unanswered" : "answered with accept all");
    std::optional<int> widgets;
    if (const auto first = run({app, "--exit-after-first-frame"}, appEnvironment)) widgets = widgetCount(first->output);
    if (!widgets) {
        std::fprintf(stderr, "the first launch did not draw its tab bar\n");
        return 1;
    }
    std::printf("widgets in the window at the first tab frame: %d\n", *widgets);

    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> firstFrameRatios;
    std::vector<double> tabFrameRatios;
    for (int pair = 0; pair < kPairs; ++pair) {
        const auto ours = run({app, "--exit-after-first-frame"}, appEnvironment);
        const auto bare = run({self, "--baseline", std::to_string(*widgets)}, common);
        if (!ours || !bare || !widgetCount(ours->output)) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        firstFrameRatios.push_back(ours->secondsToFirstFrame / bare->secondsToFirstFrame);
        tabFrameRatios.push_back(ours->secondsToFirstTabFrame / bare->secondsToFirstFrame);
        std::printf("pair %d: app %.3f s to its first frame, %.3f s to its first tab frame; bare window %.3f s\n", pair + 1,
                    ours->secondsToFirstFrame, ours->secondsToFirstTabFrame, bare->secondsToFirstFrame);
    }
    const auto printMedian = [](const char* what, std::vector<double>& ratios) {
        std::sort(ratios.begin(), ratios.end());
        std::printf("%s ratio %.3f (min %.3f, max %.3f)\n", what, ratios[ratios.size() / 2], ratios.front(), ratios.back());
    };
    printMedian("first frame", firstFrameRatios);
    printMedian("first tab frame", tabFrameRatios);
    return 0;
}
