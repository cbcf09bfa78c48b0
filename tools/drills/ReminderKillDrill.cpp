// Kills the delivery of due reminders at random moments, several starts in a row on one store,
// and counts what each reminder came to: never shown (lost), shown once, twice, more.
//   reminder-kill-drill [--chains N] [--kills K] [--reminders R] [--seed S] [--max-delay-us D]
// Each chain is a fresh store of R due reminders; K starts on it are each killed (SIGKILL) a
// random 0 to D microseconds after they begin, then one start runs to its end. D defaults to
// 1.2 times the time a whole start takes on this machine, measured first.
#include "platform/notifications/LocalNotificationCenter.h"
#include "platform/notifications/NotificationCalendar.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace std::chrono;
using platform::LocalNotificationCenter;
using platform::LocalNotificationRequest;

struct Options {
    int chains = 45;
    int kills = 10;
    int reminders = 8;
    unsigned seed = 1;
    // 0 or less means not given: main then measures a start and sets it.
    long maxDelayMicroseconds = 0;
};

// A fixed moment, so what is due does not depend on the day the drill runs.
const platform::Date kNow = sys_days{year{2024} / 5 / 1} + hours{10};

std::unique_ptr<LocalNotificationCenter> openCenter(const std::filesystem::path& file) {
    // Built on the first call, which addReminders makes in the parent before any fork. The
    // children inherit it, so loading the time zone is not part of the time a start takes.
    static const auto calendar =
        std::make_shared<platform::NotificationCalendar>(platform::TimeZone::load("Europe/Paris").value());
    return std::make_unique<LocalNotificationCenter>(
        file, std::make_shared<platform::ManualClock>(kNow),
        [](const platform::NotificationTriggerComponents& c) { return calendar->date(c); });
}

// One start: shows what is due, each showing one line appended to the log.
[[noreturn]] void start(const std::filesystem::path& store, const std::filesystem::path& log) {
    auto center = openCenter(store);
    center->addDeliverer([&](const LocalNotificationRequest& due) {
        // Written straight to the file, with no buffer in the process: a line whose write has
        // returned survives a SIGKILL that comes right after it. Appending keeps the lines of
        // earlier starts on the same log.
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::string line = due.identifier + "\n";
        if (fd < 0 || ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
        ::close(fd);
    });
    center->deliverDue();
    // Leaves without running the exit handlers and static destructors copied from the parent.
    _exit(0);
}

// Forks a start and kills it after `delay` (none: lets it end). True when the kill came first.
bool runStart(const std::filesystem::path& store, const std::filesystem::path& log, std::optional<microseconds> delay) {
    // Text still buffered at the fork would be copied into the child, so the buffer is emptied
    // first.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(2);
    }
    // start never returns, so the code below runs in the parent alone.
    if (child == 0) start(store, log);
    if (delay) {
        // The delay counts from the fork, so a short one can strike before the child has opened
        // the store. A child that has already ended keeps its process id until waitpid, so the
        // signal cannot reach another process.
        std::this_thread::sleep_for(*delay);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A start that ends by itself must exit with 0; the deliverer's 3, for a line it could not
    // log, stops the whole drill. A killed start has no exit status and passes this test.
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        std::cerr << "a start failed with " << WEXITSTATUS(status) << "\n";
        std::exit(2);
    }
    return WIFSIGNALED(status);
}

// The center is destroyed on return, so the parent does not hold the store open while the starts
// work on it.
void addReminders(const std::filesystem::path& store, int chain, int count) {
    auto center = openCenter(store);
    for (int i = 0; i < count; ++i) {
        LocalNotificationRequest request;
        // main builds the same text, such as "chain3-0", to look the reminder up in the log; the
        // two must stay alike.
        request.identifier = "chain" + std::to_string(chain) + "-" + std::to_string(i);
        request.contentCategoryIdentifier = "reminders";
        request.contentBody = "reminder " + request.identifier;
        request.triggerDateComponents = {2024, 5, 1, 11, i % 60};  // due by the clock (10:00 UTC is 12:00 in Paris)
        if (auto error = center->add(request)) {
            std::cerr << "cannot add a reminder: " << *error << "\n";
            std::exit(2);
        }
    }
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (name == "--chains") options.chains = static_cast<int>(value);
        else if (name == "--kills") options.kills = static_cast<int>(value);
        else if (name == "--reminders") options.reminders = static_cast<int>(value);
        else if (name == "--seed") options.seed = static_cast<unsigned>(value);
        else if (name == "--max-delay-us") options.maxDelayMicroseconds = value;
        else return std::nullopt;
    }
    // Options come in pairs after the program name, so an even argc means one without its value.
    // The limit of 60 gives each reminder a minute of its own, from 11:00 to 11:59, all before the
    // clock's 12:00 in Paris.
    if (argc % 2 == 0 || options.chains < 1 || options.kills < 0 || options.reminders < 1 || options.reminders > 60) {
        return std::nullopt;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parse(argc, argv);
    if (!parsed) {
        std::cerr << "usage: reminder-kill-drill [--chains N] [--kills K] [--reminders R (1-60)] [--seed S] [--max-delay-us D]\n";
        return 2;
    }
    Options options = *parsed;
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char folderTemplate[] = "/tmp/reminder-kill-drill-XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path folder = folderTemplate;

    if (options.maxDelayMicroseconds <= 0) {
        microseconds total{0};
        constexpr int kSamples = 20;
        for (int i = 0; i < kSamples; ++i) {
            const auto store = folder / "timing.json";
            addReminders(store, -1, options.reminders);
            const auto begin = steady_clock::now();
            runStart(store, folder / "timing.log", std::nullopt);
            total += duration_cast<microseconds>(steady_clock::now() - begin);
        }
        // The mean times 1.2 in whole numbers: 20 samples totalling 40000 us give 40000 * 12 / 200
        // = 2400 us for a mean of 2000. Going past the mean lets some starts finish before their
        // kill.
        options.maxDelayMicroseconds = total.count() * 12 / (10 * kSamples);
    }
    std::cout << "a start takes about " << options.maxDelayMicroseconds * 10 / 12
              << " us; kills at 0 to " << options.maxDelayMicroseconds << " us\n";

    // The same seed and limit give the same delays, but where in a start each kill lands still
    // depends on the scheduling of the machine.
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<long> delays(0, options.maxDelayMicroseconds);
    long killedStarts = 0;
    std::map<int, long> reminderTimesShown;  // times shown -> reminders
    for (int chain = 0; chain < options.chains; ++chain) {
        const auto store = folder / ("chain" + std::to_string(chain) + ".json");
        const auto log = folder / ("chain" + std::to_string(chain) + ".log");
        addReminders(store, chain, options.reminders);
        for (int kill = 0; kill < options.kills; ++kill) {
            if (runStart(store, log, microseconds(delays(random)))) ++killedStarts;
        }
        // Must come after the kills and run to its end: it delivers what they left, so a reminder
        // absent from the log after it is lost and not just late.
        runStart(store, log, std::nullopt);
        std::map<std::string, int> shown;
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);) ++shown[line];
        // An identifier absent from the log is created here with the count 0, which is how a lost
        // reminder gets counted.
        for (int i = 0; i < options.reminders; ++i) ++reminderTimesShown[shown["chain" + std::to_string(chain) + "-" + std::to_string(i)]];
        // Returning here skips the removal of the folder, so the chain's store and log stay on
        // disk.
        if (!openCenter(store)->pendingRequests().empty()) {
            std::cerr << "chain " << chain << ": reminders left pending after a whole start\n";
            return 1;
        }
    }
    std::filesystem::remove_all(folder);

    const long due = static_cast<long>(options.chains) * options.reminders;
    long more = 0;
    for (const auto& [times, count] : reminderTimesShown) {
        if (times > 2) more += count;
    }
    // Each reminder was counted under exactly one number of showings, so lost, once, twice and
    // more add up to the due total.
    std::cout << options.chains << " chains of " << options.kills << " kills (" << killedStarts << " starts killed before their end), "
              << due << " due reminders: " << reminderTimesShown[0] << " lost, " << reminderTimesShown[1] << " shown once, "
              << reminderTimesShown[2] << " twice, " << more << " more than twice\n";
    for (const auto& [times, count] : reminderTimesShown) {
        if (times > 2 && count > 0) std::cout << "  shown " << times << " times: " << count << "\n";
    }
    // Only a lost reminder fails the drill; one shown twice or more is reported but still ends
    // with 0.
    return reminderTimesShown[0] == 0 ? 0 : 1;
}
