// Downloads the large offer archive from quorva-backend and installs it (extracted while it
// arrives, checked while indexed, flushed, swapped) with the app's download and install chain; then
// does the same durable work from the same bytes with the tools a person would use: curl to a
// file, unzip, sqlite3 with the same check and index statements in one transaction, an fsync of
// the file, mv, an fsync of the folder. Both sides are whole processes timed the same way, from
// their start to their exit under GNU time: the app's chain runs in a process of its own (this
// executable with --install, which sets SQLite up as the app's entry does, starts its queues and
// transport, loads libcurl and installs once), each tool in its own. The two sides alternate in pairs; prints the median, min and max
// of the pair ratios, and each side's peak resident memory as GNU time reports it (for the
// tools, the largest of their peaks).

#include "app/Data/Source/Api/MoyaPluginUtility.h"
#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchOfferRemoteDataSource.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/net/CurlLibrary.h"
#include "platform/storage/KeyValueStore.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using quorva::FetchDBDataResult;

constexpr int kPairs = 7;
constexpr const char* kArchivePath = "/service-sport-zentrova-bff/v1/files/sznt_mobile_offre.sqlite.zip";

// The offer download with the archive URL given here instead of read from the configuration.
class BenchRemote final : public quorva::BaseFetchDBRemoteDataSource {
public:
    BenchRemote(std::string url, std::shared_ptr<const quorva::MoyaProvider> provider,
                std::shared_ptr<platform::KeyValueStore> store)
        : BaseFetchDBRemoteDataSource(
              nullptr, nullptr, std::move(provider),
              [store] { return std::make_shared<quorva::UserDefaultsDataSource>(store); }, [] { return false; }),
          m_url(std::move(url)) {}

protected:
    quorva::FetchDBRemoteRequest request() const override {
        return {platform::Url(m_url), quorva::FetchOfferRemoteDataSource::kRequestTagKey,
                quorva::FetchOfferRemoteDataSource::kTrackingComponent};
    }

private:
    std::string m_url;
};

// The offer installation, likewise.
class BenchLocal final : public quorva::BaseFetchDBLocalDataSource {
public:
    BenchLocal(std::string url, quorva::SqliteDbManager& manager, const fs::path& container,
               std::shared_ptr<platform::DispatchQueueProtocol> installQueue,
               std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue)
        : BaseFetchDBLocalDataSource(
              nullptr, [container]() -> std::optional<std::string> { return container.string(); },
              std::move(installQueue), std::move(callbackQueue)),
          m_url(std::move(url)),
          m_manager(manager) {}

protected:
    quorva::FetchDBLocalRequest request() const override {
        return {platform::Url(m_url), "mobile_offre.sqlite", m_manager.offerDatabase()};
    }
    std::vector<std::string> indexStatements() const override {
        return quorva::FetchOfferLocalDataSource::statements();
    }
    quorva::FetchDBRequiredSchema requiredSchema() const override { return quorva::FetchOfferLocalDataSource::schema(); }
    std::string databaseLabel() const override { return "offer"; }

private:
    std::string m_url;
    quorva::SqliteDbManager& m_manager;
};

double seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
}

// What the app keeps for the whole process: one transport, one main queue, one install queue.
// Made once, as the app does: threads made anew for each round would each bring their own
// allocator arena, which the app never pays.
struct Process {
    std::shared_ptr<platform::SerialQueue> mainQueue = std::make_shared<platform::SerialQueue>("main");
    std::shared_ptr<platform::SerialQueue> installQueue = std::make_shared<platform::SerialQueue>("database.install");
    std::shared_ptr<platform::CurlHttpTransport> transport = std::make_shared<platform::CurlHttpTransport>();
};

// One download and installation through the app's chain into a fresh container.
double ours(const Process& process, const std::string& url, const fs::path& root, int round) {
    const fs::path container = root / ("ours-" + std::to_string(round));
    fs::create_directories(container);
    const auto& mainQueue = process.mainQueue;
    const auto& installQueue = process.installQueue;
    auto provider = std::make_shared<quorva::MoyaProvider>(process.transport, mainQueue,
                                                           std::make_shared<platform::SystemClock>(),
                                                           quorva::MoyaPluginUtility::defaultPlugins());
    quorva::SqliteDbManager manager([container]() -> std::optional<std::string> { return container.string(); });
    auto store = std::make_shared<platform::KeyValueStore>(container, "group");
    auto repository = std::make_shared<quorva::FetchDBRepository>(
        std::make_shared<BenchRemote>(url, provider, store),
        std::make_shared<BenchLocal>(url, manager, container, installQueue, mainQueue));

    std::promise<FetchDBDataResult> done;
    const auto start = std::chrono::steady_clock::now();
    repository->fetchDatabase([&done](FetchDBDataResult result) { done.set_value(std::move(result)); });
    const auto result = done.get_future().get();
    const double elapsed = seconds(std::chrono::steady_clock::now() - start);
    if (result.isFailure() || !fs::exists(container / "mobile_offre.sqlite")) {
        std::fprintf(stderr, "our installation failed: %s\n",
                     result.isFailure() ? std::string(quorva::description(result.error())).c_str() : "no file");
        std::exit(1);
    }
    return elapsed;
}

// Runs one tool under GNU time, which adds the tool's peak resident memory (KiB) to `memory`.
// Measured there because a child of this process would count this process's own pages.
void runMeasured(const std::string& command, const fs::path& memory) {
    run("/usr/bin/time -f %M -a -o '" + memory.string() + "' " + command);
}

// The largest of the peaks written to `memory`, in KiB.
long largestPeak(const fs::path& memory) {
    std::ifstream input(memory);
    long largest = 0;
    for (long kib = 0; input >> kib;) largest = std::max(largest, kib);
    return largest;
}

// Our chain as a whole process: this executable with --install, under GNU time like the tools.
double oursAsProcess(const std::string& url, const fs::path& root, int round, const fs::path& memory) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const auto start = std::chrono::steady_clock::now();
    runMeasured("'" + self + "' --install '" + url + "' '" + root.string() + "' " + std::to_string(round), memory);
    return seconds(std::chrono::steady_clock::now() - start);
}

// The same with curl, unzip, sqlite3, sync and mv.
double baseline(const std::string& url, const fs::path& root, int round, const fs::path& memory) {
    const fs::path folder = root / ("tools-" + std::to_string(round));
    fs::create_directories(folder / "content");
    std::string sql = "PRAGMA quick_check; BEGIN;";
    for (const auto& statement : quorva::FetchOfferLocalDataSource::statements()) sql += statement + ";";
    sql += "COMMIT;";
    const std::string archive = (folder / "archive.zip").string();
    const std::string extracted = (folder / "content" / "sznt_mobile_offre.sqlite").string();

    const auto start = std::chrono::steady_clock::now();
    runMeasured("curl -s -f -o '" + archive + "' '" + url + "'", memory);
    runMeasured("unzip -o -q '" + archive + "' -d '" + (folder / "content").string() + "'", memory);
    runMeasured("sqlite3 '" + extracted + "' '" + sql + "' > /dev/null", memory);
    runMeasured("sync '" + extracted + "'", memory);
    runMeasured("mv '" + extracted + "' '" + (folder / "mobile_offre.sqlite").string() + "'", memory);
    runMeasured("sync '" + folder.string() + "'", memory);
    return seconds(std::chrono::steady_clock::now() - start);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 5 && std::string(argv[1]) == "--install") {
        // As the app's entry does first.
        platform::CurlLibrary::prepareProcess();
        quorva::SqliteDbManager::configureLibrary();
        const Process process;
        (void)ours(process, argv[2], argv[3], std::atoi(argv[4]));
        return 0;
    }
    testsupport::BackendProcess backend({"--db-profile", "large"});
    const std::string url = backend.url() + kArchivePath;
    const quorva::test::TemporaryDirectory temporary;
    const fs::path& root = temporary.path();

    // The backend builds the files on the first request; that is not measured.
    run("curl -s -f -o /dev/null '" + url + "'");

    const fs::path toolMemory = root / "tool-peaks.txt";
    const fs::path ourMemory = root / "our-peaks.txt";
    std::vector<double> ratios;
    for (int pair = 0; pair < kPairs; ++pair) {
        // The tools, then the app chain, in every pair: both sides see the machine as it is then.
        const double tools = baseline(url, root, pair, toolMemory);
        const double app = oursAsProcess(url, root, pair, ourMemory);
        ratios.push_back(app / tools);
        std::printf("pair %d: app chain %.3f s, tools %.3f s\n", pair + 1, app, tools);
        fs::remove_all(root / ("tools-" + std::to_string(pair)));
        fs::remove_all(root / ("ours-" + std::to_string(pair)));
    }
    std::sort(ratios.begin(), ratios.end());

    // Peak resident memory: of the app chain's process, and of the largest tool run.
    const long ourPeak = largestPeak(ourMemory);
    const long tools = largestPeak(toolMemory);
    std::printf("peak memory: app chain %.1f MiB, tools %.1f MiB (%.2fx)\n", ourPeak / 1024.0, tools / 1024.0,
                static_cast<double>(ourPeak) / static_cast<double>(tools));
    std::printf("pair ratios: min %.3f, max %.3f\n", ratios.front(), ratios.back());
    std::printf("ratio %.3f\n", ratios[ratios.size() / 2]);
    return 0;
}
