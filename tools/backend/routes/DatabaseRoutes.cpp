/*
 * Serves two zipped SQLite databases, generated from a seed and the clock, and lets tests switch
 * what is served. DatabaseStore makes both on first use and keeps their bytes in memory; before
 * each answer it checks whether the clock calls for new pool draws or results. A rebuild runs from
 * the stored settings to a universe, a database file, an archive and finally a tagged ServedFile.
 * One mutex covers all of that, so a request waits while another generates. The handlers turn HTTP
 * requests into store calls and exceptions into a 500.
 */
#include "routes/DatabaseRoutes.h"

#include "generator/OfferDatabaseGenerator.h"
#include "generator/ResultsDatabaseGenerator.h"
#include "generator/SportsUniverse.h"
#include "generator/ZipArchiveWriter.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

namespace backend {

namespace {

constexpr const char* kFilesPath = "/service-sport-zentrova-bff/v1/files/";
// Without its last four characters, ".zip", each name must equal the database file name that the
// generators are given below, because archive() looks for that file in the folder.
constexpr const char* kOfferArchive = "sznt_mobile_offre.sqlite.zip";
constexpr const char* kResultsArchive = "sznt_mobile_res.sqlite.zip";

// Shared as a pointer to const and not changed after that, so a handler can go on sending one
// while the store replaces it with another.
struct ServedFile {
    std::string bytes;
    std::string etag;
};

// The quotes belong to the ETag syntax, so they are part of the value that gets compared. An MD5
// digest has 16 bytes, which gives 32 hex digits and a tag of 34 characters; the byte 0xa7 becomes
// "a7".
std::string quotedMd5(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string tag = "\"";
    for (unsigned int i = 0; i < length; ++i) {
        tag += hex[digest[i] >> 4];
        tag += hex[digest[i] & 0x0f];
    }
    return tag + "\"";
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream input(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

// If-None-Match holds one tag, a list of tags, or "*".
bool matchesTag(const std::string& header, const std::string& etag) {
    if (header.empty()) return false;
    std::stringstream tags(header);
    std::string tag;
    while (std::getline(tags, tag, ',')) {
        const auto first = tag.find_first_not_of(' ');
        const auto last = tag.find_last_not_of(' ');
        if (first == std::string::npos) continue;
        tag = tag.substr(first, last - first + 1);
        // If-None-Match compares weakly, so W/"abc" has to match "abc".
        if (tag.rfind("W/", 0) == 0) tag = tag.substr(2);
        if (tag == "*" || tag == etag) return true;
    }
    return false;
}

// Both archives of one seed, made in a private temporary folder on first use.
class DatabaseStore {
public:
    // The answer is read from m_options, because the parameter has been moved from by then. This
    // needs m_options to be declared before m_answer, as members are initialised in the order of
    // declaration.
    DatabaseStore(const BackendClock& clock, DatabaseOptions options)
        : m_clock(clock), m_options(std::move(options)), m_answer(m_options.answer) {}

    ~DatabaseStore() {
        if (!m_folder.empty()) {
            // The overload with an error code keeps a failed removal from throwing out of the
            // destructor.
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

    // The archive as the current answer mode serves it.
    std::shared_ptr<const ServedFile> file(const std::string& archiveName) {
        std::lock_guard lock(m_mutex);
        // This order matters: generate() sets the settings that the catch-up steps read, and those
        // steps may replace the archives, so the good one is picked last. The results rounds don't
        // touch the offer, so they are checked only when the results are asked for.
        if (!m_offer) generate();
        catchUpPoolDraws();
        if (archiveName == kResultsArchive) catchUpResultsRounds();
        const auto& good = archiveName == kOfferArchive ? m_offer : m_results;
        if (m_answer == "corrupt") {
            // Damaged deflate data in the middle: the entry's checksum no longer matches.
            std::string bytes = good->bytes;
            // Flips bits in up to 64 bytes from the middle on: of 1000 bytes, those from 500 to
            // 563. The tag is computed from the damaged bytes, so a client holding the good tag
            // gets the damaged file and not a 304.
            for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64 && i < bytes.size(); ++i) bytes[i] ^= 0x5a;
            return served(std::move(bytes));
        }
        // A zip archive keeps its central directory at the end, so the first half comes without
        // it.
        if (m_answer == "truncated") return served(good->bytes.substr(0, good->bytes.size() / 2));
        if (m_answer == "not-sqlite") {
            return variant(archiveName, [](const std::filesystem::path& entryPath, const std::string&) {
                std::ofstream(entryPath, std::ios::binary) << "This is no database, only text in its place.\n";
            });
        }
        if (m_answer == "missing-column") {
            // A sound database without a column the app reads: the odds, or the outcomes' result.
            const bool offer = archiveName == kOfferArchive;
            return variant(archiveName, [this, offer](const std::filesystem::path& entryPath, const std::string& entryName) {
                // Works on a copy, so the good database stays whole for the other modes and for
                // later archives.
                std::filesystem::copy_file(m_folder / entryName, entryPath,
                                           std::filesystem::copy_options::overwrite_existing);
                sqlite3* db = nullptr;
                sqlite3_open(entryPath.c_str(), &db);
                const char* sql = offer ? "ALTER TABLE buttons DROP COLUMN cote" : "ALTER TABLE res_outcome DROP COLUMN result";
                const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
                sqlite3_close(db);
                if (code != SQLITE_OK) throw std::runtime_error("cannot drop the column");
            });
        }
        // "slow" ends here as well: its delay is made in the route handler, outside the lock.
        return good;
    }

    void setAnswer(std::string answer) {
        std::lock_guard lock(m_mutex);
        m_answer = std::move(answer);
    }
    std::string answer() const {
        std::lock_guard lock(m_mutex);
        return m_answer;
    }
    // Needs no lock, because the options don't change after construction.
    int slowAnswerMilliseconds() const { return m_options.slowAnswerMilliseconds; }

    // Only drops the archives; the next call that needs them generates again with the seed raised
    // by the revision. With a seed of 7, the first call leads to 8.
    void advanceSeed() {
        std::lock_guard lock(m_mutex);
        ++m_revision;
        m_offer.reset();
        m_results.reset();
    }

    // The next results file of the same offer (ResultsDatabaseGenerator's rounds).
    void advanceResults() {
        std::lock_guard lock(m_mutex);
        if (!m_offer) generate();
        catchUpPoolDraws();
        // Goes up by one whatever the clock says, and catchUpResultsRounds() never takes it back
        // down.
        ++m_resultsRound;
        writeResults();
    }

    // Settles a draw of the offer in the results file; false when the offer has no such draw.
    bool settlePoolGrid(std::int64_t draw, bool cancelled) {
        // Returns false without writing anything if the draw is unknown. The catch-up comes first
        // so that a draw opened since the last build is found too.
        std::lock_guard lock(m_mutex);
        if (!m_offer) generate();
        catchUpPoolDraws();
        const auto grids = SportsUniverse::build(m_settings).poolGrids;
        if (std::none_of(grids.begin(), grids.end(), [draw](const UniversePoolGrid& grid) { return grid.drawNumber == draw; })) {
            return false;
        }
        // Remembered by draw number, so that each later rewrite of the results applies it again.
        // Settling the same draw twice keeps the last choice.
        m_settledPoolGrids[draw] = cancelled;
        writeResults();
        return true;
    }

private:
    // The pool game's draws as the backend's clock has moved them since the files were made:
    // when a draw has closed, the next opens, and the closed ones move on to waiting and resulted.
    // Only the draws change: the events stay as the offer made them.
    void catchUpPoolDraws() {
        // Needs generate() to have run, since it reads the pool time stored there. While the next
        // slot is the same as at the last build it returns at once, so most of the work is done
        // only when a draw closes.
        const std::int64_t now = m_clock.epochSeconds();
        if (PoolDrawSchedule::nextSlot(now) == PoolDrawSchedule::nextSlot(*m_settings.poolEpochSeconds)) return;
        m_settings.poolEpochSeconds = now;
        SportsUniverse universe = SportsUniverse::build(m_settings);
        OfferDatabaseGenerator::generate(universe, m_folder / "sznt_mobile_offre.sqlite");
        m_offer = archive(kOfferArchive);
        // The offer is written first, because the universe is moved away here and the results step
        // alters its draws.
        writeResults(std::move(universe));
    }

    // The round the backend's clock has reached since the offer was made, when rounds follow it.
    void catchUpResultsRounds() {
        if (!m_options.resultsRoundSeconds) return;
        constexpr int kLastRound = 2;
        // A clock set back counts as no time passed. With rounds of 600 seconds, 599 elapsed gives
        // round 0, 1500 gives 2, and 6000 gives 10, which is capped to 2. The cap comes before the
        // cast, so a long time can't overflow the int.
        const std::int64_t elapsed = std::max<std::int64_t>(0, m_clock.epochSeconds() - m_generatedAt);
        const int due = static_cast<int>(std::min<std::int64_t>(kLastRound, elapsed / *m_options.resultsRoundSeconds));
        if (due <= m_resultsRound) return;
        m_resultsRound = due;
        writeResults();
    }

    // The results of the current round, with the draws settled by hand.
    void writeResults() { writeResults(SportsUniverse::build(m_settings)); }
    // Takes its own copy, because the draws settled by hand are changed in it. They reach the
    // results file only; the offer is not rewritten here.
    void writeResults(SportsUniverse universe) {
        for (auto& grid : universe.poolGrids) {
            const auto settled = m_settledPoolGrids.find(grid.drawNumber);
            if (settled == m_settledPoolGrids.end()) continue;
            grid.statusId = 0;
            grid.completed = true;
            grid.cancelled = settled->second;
            for (auto& match : grid.matches) match.settle(settled->second);
        }
        ResultsDatabaseGenerator::generate(universe, m_folder / "sznt_mobile_res.sqlite", m_resultsRound);
        m_results = archive(kResultsArchive);
    }

    void generate() {
        // The folder is made once and used again for later seeds. mkdtemp replaces the six X's in
        // place, so it needs a writable string.
        if (m_folder.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "quorva-backend-db-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
            m_folder = pattern;
        }
        UniverseSettings settings;
        settings.seed = m_options.seed + m_revision;
        // On the hour, so that a restart within the hour serves the same files.
        settings.referenceEpochSeconds = m_clock.epochSeconds() / 3600 * 3600;
        settings.profile = m_options.profile == "small" ? DatabaseProfile::small : DatabaseProfile::large;
        settings.boostedOdds = m_options.boostedOdds;
        // The exact time, unlike the reference hour: at 7300 the reference is 7200 and this is
        // 7300. A first kickoff also counts from the exact time, so 5 minutes gives 7600.
        settings.poolEpochSeconds = m_clock.epochSeconds();
        if (m_options.firstKickoffMinutes) {
            settings.firstKickoffEpochSeconds = m_clock.epochSeconds() + *m_options.firstKickoffMinutes * 60;
        }
        const SportsUniverse universe = SportsUniverse::build(settings);
        // Stored only once the universe is built, so a build that throws leaves the previous
        // settings in place. A new offer starts again at round 0, with no draw settled by hand.
        m_settings = settings;
        m_generatedAt = m_clock.epochSeconds();
        m_resultsRound = 0;
        m_settledPoolGrids.clear();

        OfferDatabaseGenerator::generate(universe, m_folder / "sznt_mobile_offre.sqlite");
        ResultsDatabaseGenerator::generate(universe, m_folder / "sznt_mobile_res.sqlite");
        m_offer = archive(kOfferArchive);
        m_results = archive(kResultsArchive);
        std::cerr << "quorva-backend: generated the " << m_options.profile << " databases (seed " << settings.seed
                  << ")\n";
    }

    // An archive of the answer mode's own entry, which `writeEntry` makes at the path it is given.
    template <class WriteEntry>
    std::shared_ptr<const ServedFile> variant(const std::string& archiveName, WriteEntry writeEntry) {
        // The entry keeps its normal name inside the archive; only the files on disk get the mode
        // as a prefix, such as not-sqlite-sznt_mobile_res.sqlite, which keeps them apart from the
        // good ones. Nothing is cached, so each request in such a mode builds its archive again.
        const std::string entryName = archiveName.substr(0, archiveName.size() - 4);
        const auto entryPath = m_folder / (m_answer + "-" + entryName);
        writeEntry(entryPath, entryName);
        const auto archivePath = m_folder / (m_answer + "-" + archiveName);
        std::filesystem::remove(archivePath);
        ZipArchiveWriter::writeSingleEntry(archivePath, entryName, entryPath);
        return served(readAll(archivePath));
    }

    // The entry is named after the archive without its ".zip", as the app expects to find it.
    std::shared_ptr<const ServedFile> archive(const std::string& archiveName) {
        const std::string entryName = archiveName.substr(0, archiveName.size() - 4);
        const auto archivePath = m_folder / archiveName;
        std::filesystem::remove(archivePath);
        ZipArchiveWriter::writeSingleEntry(archivePath, entryName, m_folder / entryName);
        return served(readAll(archivePath));
    }

    static std::shared_ptr<const ServedFile> served(std::string bytes) {
        auto file = std::make_shared<ServedFile>();
        // The tag has to be computed before the bytes are moved away.
        file->etag = quotedMd5(bytes);
        file->bytes = std::move(bytes);
        return file;
    }

    const BackendClock& m_clock;
    DatabaseOptions m_options;
    mutable std::mutex m_mutex;
    std::string m_answer;
    // Empty until the first generation, which also tells the destructor whether there is anything
    // to remove.
    std::filesystem::path m_folder;
    std::uint64_t m_revision = 0;
    // The settings of the current files. The universe itself isn't kept, so each rewrite builds it
    // again from these.
    UniverseSettings m_settings;
    int m_resultsRound = 0;
    std::int64_t m_generatedAt = 0;
    std::map<std::int64_t, bool> m_settledPoolGrids;  // draw -> cancelled
    std::shared_ptr<const ServedFile> m_offer;
    std::shared_ptr<const ServedFile> m_results;
};

}  // namespace

void addDatabaseRoutes(Routes& routes, const BackendClock& clock, const DatabaseOptions& options) {
    // The handlers share the store; when the last of them is gone, its destructor removes the
    // folder.
    auto store = std::make_shared<DatabaseStore>(clock, options);
    if (options.buildAtStart) {
        routes.beforeListening([store] {
            try {
                // Asking for the offer generates the results as well, so one call prepares both.
                store->file(kOfferArchive);
            } catch (const std::exception& error) {
                // The first request tries again and answers 500 if it fails too.
                std::cerr << "quorva-backend: database generation failed: " << error.what() << "\n";
            }
        });
    }
    for (const char* archiveName : {kOfferArchive, kResultsArchive}) {
        routes.get(std::string(kFilesPath) + archiveName,
                   [store, name = std::string(archiveName)](const httplib::Request& request, httplib::Response& response) {
                       // Sleeps before calling file(), without the store's lock, so other requests
                       // aren't held up.
                       if (store->answer() == "slow") {
                           std::this_thread::sleep_for(std::chrono::milliseconds(store->slowAnswerMilliseconds()));
                       }
                       std::shared_ptr<const ServedFile> file;
                       try {
                           file = store->file(name);
                       } catch (const std::exception& error) {
                           std::cerr << "quorva-backend: database generation failed: " << error.what() << "\n";
                           response.status = 500;
                           return;
                       }
                       // Set before the comparison, so that a 304 carries the tag too.
                       response.set_header("ETag", file->etag);
                       if (matchesTag(request.get_header_value("If-None-Match"), file->etag)) {
                           response.status = 304;
                           return;
                       }
                       response.set_content(file->bytes, "application/zip");
                   });
    }
    // Switches the answer mode at run time: ?answer=ok|corrupt|not-sqlite|missing-column|truncated|slow.
    routes.post("/_test/databases/answer", [store](const httplib::Request& request, httplib::Response& response) {
        const std::string answer = request.get_param_value("answer");
        // Refused here because file() would serve the good archive for a mode it doesn't know.
        if (!DatabaseOptions::isKnownAnswer(answer)) {
            response.status = 400;
            return;
        }
        store->setAnswer(answer);
        response.status = 204;
    });
    routes.post("/_test/databases/next", [store](const httplib::Request&, httplib::Response& response) {
        // Generates nothing itself, so a failure shows up in a later request for a file.
        store->advanceSeed();
        response.status = 204;
    });
    // A draw of the offer resulted or cancelled in the results file; the offer keeps it open.
    routes.post("/_test/databases/pool-grid", [store](const httplib::Request& request, httplib::Response& response) {
        const std::string draw = request.get_param_value("draw");
        const std::string status = request.get_param_value("status");
        std::int64_t number = 0;
        // The number has to fill the whole parameter: "12a" stops before the "a" and gets a 400,
        // as do an empty text and a value too large for 64 bits.
        const auto [end, error] = std::from_chars(draw.data(), draw.data() + draw.size(), number);
        if (draw.empty() || error != std::errc() || end != draw.data() + draw.size() ||
            (status != "resulted" && status != "cancelled")) {
            response.status = 400;
            return;
        }
        try {
            response.status = store->settlePoolGrid(number, status == "cancelled") ? 204 : 404;
        } catch (const std::exception& error) {
            std::cerr << "quorva-backend: results generation failed: " << error.what() << "\n";
            response.status = 500;
        }
    });
    // A new results file that settles more of the same offer.
    routes.post("/_test/databases/results-next", [store](const httplib::Request&, httplib::Response& response) {
        try {
            store->advanceResults();
        } catch (const std::exception& error) {
            std::cerr << "quorva-backend: results generation failed: " << error.what() << "\n";
            response.status = 500;
            return;
        }
        response.status = 204;
    });
}

}  // namespace backend
