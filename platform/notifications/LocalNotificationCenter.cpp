/*
 * Keeps pending local notifications in a JSON file and hands them over once they are due. The
 * constructor loads the file and takes out what the journal records as already shown; from then on
 * m_content is the working copy, guarded by m_mutex, and changes to it are written back through
 * saveLocked(). deliverDue() picks the due requests under the lock, runs the deliverers without
 * it, then takes the lock again to record each showing. Methods whose names end in Locked neither
 * take the mutex nor check it: the caller must hold it.
 */
#include "platform/notifications/LocalNotificationCenter.h"

#include "platform/core/DateRange.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BoundedJson.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// Limits count bytes, not characters: a title of 2000 three-byte characters takes 6000 bytes and
// is refused.
constexpr std::size_t kMaxTextBytes = 4096;
constexpr std::size_t kMaxIdentifierBytes = 256;

using DecodeResult = Result<LocalNotificationCenter::FileContent, std::string>;

bool isText(const JsonValue& value, std::size_t maxBytes) {
    // The type test must come first, as get_ref throws on a value that is not a string.
    return value.is_string() && value.get_ref<const std::string&>().size() <= maxBytes;
}

bool isIntegerIn(const JsonValue& object, const char* key, long long low, long long high) {
    const auto found = object.find(key);
    // Refuses 5.0 and "5" as well, so the conversion below never rounds or parses.
    if (found == object.end() || !found->is_number_integer()) return false;
    const auto value = found->get<long long>();
    // An unsigned number too large for long long turns negative in the conversion and fails here,
    // because each caller passes a low bound of 0 or more.
    return value >= low && value <= high;
}

// An absent or null field gives nullopt and leaves valid alone; a field of the wrong type or
// length also gives nullopt but clears valid. The caller sets valid to true once and can test it
// after several fields.
std::optional<std::string> optionalText(const JsonValue& object, const char* key, bool& valid) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!isText(*found, kMaxTextBytes)) {
        valid = false;
        return std::nullopt;
    }
    return found->get<std::string>();
}

// One bad field refuses the whole request; nothing is replaced by a default. The category may be
// empty, the identifier may not.
std::optional<LocalNotificationRequest> decodeRequest(const JsonValue& item) {
    if (!item.is_object()) return std::nullopt;
    const auto identifier = item.find("identifier");
    const auto category = item.find("category");
    const auto trigger = item.find("trigger");
    if (identifier == item.end() || !isText(*identifier, kMaxIdentifierBytes) ||
        identifier->get_ref<const std::string&>().empty())
        return std::nullopt;
    if (category == item.end() || !isText(*category, kMaxIdentifierBytes)) return std::nullopt;
    if (trigger == item.end() || !trigger->is_object()) return std::nullopt;
    // These ranges must hold before the conversions below: a month of -1 read as unsigned would
    // become a huge number.
    if (!isIntegerIn(*trigger, "year", 1970, 9999) || !isIntegerIn(*trigger, "month", 1, 12) ||
        !isIntegerIn(*trigger, "day", 1, 31) || !isIntegerIn(*trigger, "hour", 0, 23) ||
        !isIntegerIn(*trigger, "minute", 0, 59))
        return std::nullopt;
    // A minute the clock cannot hold would wrap round to a date long past, and fire at once.
    const std::chrono::year_month_day day{std::chrono::year{(*trigger)["year"].get<int>()},
                                          std::chrono::month{(*trigger)["month"].get<unsigned>()},
                                          std::chrono::day{(*trigger)["day"].get<unsigned>()}};
    // Catches dates that pass the separate ranges but are in no calendar, such as 31 April or 29
    // February 2023.
    if (!day.ok() || !DateRange::fromSystemSeconds(std::chrono::sys_days{day})) return std::nullopt;

    LocalNotificationRequest request;
    request.identifier = identifier->get<std::string>();
    request.contentCategoryIdentifier = category->get<std::string>();
    bool valid = true;
    request.contentTitle = optionalText(item, "title", valid);
    request.contentBody = optionalText(item, "body", valid);
    if (!valid) return std::nullopt;
    const auto userInfo = item.find("userInfo");
    if (userInfo != item.end() && !userInfo->is_null()) {
        if (!userInfo->is_object()) return std::nullopt;
        request.contentUserInfo = *userInfo;
    }
    request.triggerDateComponents = {(*trigger)["year"].get<int>(), (*trigger)["month"].get<unsigned>(),
                                     (*trigger)["day"].get<unsigned>(), (*trigger)["hour"].get<int>(),
                                     (*trigger)["minute"].get<int>()};
    return request;
}

}  // namespace

// Reads the stored file, single journal lines, and the text add() encodes to test a change. A
// failure anywhere gives no partial content.
DecodeResult LocalNotificationCenter::decode(std::string_view text) {
    // Tested before parsing, so oversized text costs no parsing work.
    if (text.size() > kMaxFileBytes) return DecodeResult::failure("pending notifications file is too large");
    auto parsed = BoundedJson::parse(text, kMaxDepth);
    if (!parsed) return DecodeResult::failure("pending notifications file is not JSON: " + parsed.error());
    const JsonValue& root = parsed.value();
    if (!root.is_object()) return DecodeResult::failure("pending notifications file is not an object");
    FileContent content;
    const auto refused = root.find("refused");
    if (refused != root.end()) {
        if (!refused->is_boolean()) return DecodeResult::failure("pending notifications file has a bad refusal flag");
        content.refused = refused->get<bool>();
    }
    const auto requests = root.find("requests");
    // A missing list means no pending requests, and the refusal flag read above is still kept.
    if (requests == root.end()) return DecodeResult::success(std::move(content));
    if (!requests->is_array()) return DecodeResult::failure("pending notifications are not a list");
    if (requests->size() > kMaxPendingRequests)
        return DecodeResult::failure("pending notifications file holds too many requests");
    for (const auto& item : *requests) {
        auto request = decodeRequest(item);
        if (!request) return DecodeResult::failure("pending notifications file holds a malformed request");
        // Identifiers stay unique in m_content; add() relies on this when it replaces only the
        // first match. The pairwise search is short, as the list is capped at kMaxPendingRequests.
        const bool duplicate = std::any_of(content.requests.begin(), content.requests.end(),
                                           [&](const auto& kept) { return kept.identifier == request->identifier; });
        if (duplicate) return DecodeResult::failure("pending notifications file repeats an identifier");
        content.requests.push_back(std::move(*request));
    }
    return DecodeResult::success(std::move(content));
}

// Optional fields are written only when set, so an absent title reads back as absent and not as an
// empty one.
std::string LocalNotificationCenter::encode(const FileContent& content) {
    JsonValue requests = JsonValue::array();
    for (const auto& request : content.requests) {
        JsonValue item = {{"identifier", request.identifier},
                          {"category", request.contentCategoryIdentifier},
                          {"trigger",
                           {{"year", request.triggerDateComponents.year},
                            {"month", request.triggerDateComponents.month},
                            {"day", request.triggerDateComponents.day},
                            {"hour", request.triggerDateComponents.hour},
                            {"minute", request.triggerDateComponents.minute}}}};
        if (request.contentTitle) item["title"] = *request.contentTitle;
        if (request.contentBody) item["body"] = *request.contentBody;
        if (request.contentUserInfo) item["userInfo"] = *request.contentUserInfo;
        requests.push_back(std::move(item));
    }
    const JsonValue root = {{"refused", content.refused}, {"requests", std::move(requests)}};
    // The indent of -1 puts everything on one line, and line breaks inside strings are escaped,
    // which the line-based journal depends on. The replace handler substitutes invalid UTF-8,
    // where the default would throw.
    return root.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

LocalNotificationCenter::LocalNotificationCenter(std::filesystem::path file,
                                                 std::shared_ptr<const ClockProtocol> clock, MinuteResolver resolver)
    : m_file(std::move(file)), m_clock(std::move(clock)), m_resolver(std::move(resolver)) {
    AtomicFile::removeLeftovers(m_file);
    std::error_code error;
    // No file is the normal first start: the content stays empty and no load error is set.
    if (!std::filesystem::exists(m_file, error)) return;
    const auto size = std::filesystem::file_size(m_file, error);
    if (error) {
        m_loadError = "pending notifications file cannot be read";
        return;
    }
    if (size > kMaxFileBytes) {
        m_loadError = "pending notifications file is too large";
        return;
    }
    std::ifstream in(m_file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = decode(text);
    if (!decoded) {
        m_loadError = decoded.error();
        return;
    }
    // Reached only after a clean decode, so a failed load leaves m_content empty and the journal
    // unread.
    m_content = std::move(decoded.value());
    applyJournal();
}

std::filesystem::path LocalNotificationCenter::journalPath(const std::filesystem::path& file) {
    auto journal = file;
    // Appends to the full name instead of replacing the extension: pending.json gives
    // pending.json.shown.
    journal += ".shown";
    return journal;
}

// Changes m_content only. The file still holds the shown requests and the journal stays until the
// next saveLocked() settles both.
void LocalNotificationCenter::applyJournal() {
    const auto journal = journalPath(m_file);
    std::error_code error;
    // A missing journal, the usual case, also sets the error and ends here.
    const auto size = std::filesystem::file_size(journal, error);
    // A journal that cannot be read records nothing: its requests are shown again, not lost.
    if (error || size > kMaxFileBytes) return;
    std::ifstream in(journal, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // A line cut by a kill does not decode, and its showing is repeated.
        auto shown = decode(line);
        if (!shown) continue;
        for (const auto& request : shown.value().requests) {
            auto& requests = m_content.requests;
            // Compares whole requests, not identifiers, so one rescheduled to another minute under
            // the same identifier is kept.
            requests.erase(std::remove(requests.begin(), requests.end(), request), requests.end());
        }
    }
}

bool LocalNotificationCenter::journalLocked(const LocalNotificationRequest& shown) const {
    // Wrapped as a file content of one request so that decode() can read the line back;
    // applyJournal() ignores the refusal flag in it.
    const std::string line = encode(FileContent{{shown}, false}) + "\n";
    // O_APPEND puts each showing after the earlier ones, and mode 0600 keeps notification texts
    // readable by the owner only.
    const int fd = ::open(journalPath(m_file).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The line goes out in one write, and a short count is reported as failure.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return written;
}

NotificationAuthorizationStatus LocalNotificationCenter::authorizationStatus() const {
    std::lock_guard lock(m_mutex);
    return m_content.refused ? NotificationAuthorizationStatus::denied : NotificationAuthorizationStatus::authorized;
}

void LocalNotificationCenter::setRefusedByPlayer(bool refused) {
    std::lock_guard lock(m_mutex);
    m_content.refused = refused;
    saveLocked();
}

std::vector<LocalNotificationRequest> LocalNotificationCenter::pendingRequests() const {
    std::lock_guard lock(m_mutex);
    return m_content.requests;
}

std::optional<std::string> LocalNotificationCenter::add(const LocalNotificationRequest& request) {
    if (request.identifier.empty() || request.identifier.size() > kMaxIdentifierBytes)
        return "a notification needs an identifier of at most 256 bytes";
    std::lock_guard lock(m_mutex);
    // The copy lets both failure paths below restore the list and the flag exactly.
    const auto before = m_content;
    auto& requests = m_content.requests;
    const auto same = std::find_if(requests.begin(), requests.end(),
                                   [&](const auto& kept) { return kept.identifier == request.identifier; });
    if (same != requests.end()) {
        *same = request;
    } else {
        // Only a new identifier counts against the limit: with 64 pending, replacing one still
        // works and a 65th is refused. Nothing has changed yet, so no restore is needed.
        if (requests.size() >= kMaxPendingRequests) return "too many pending notifications";
        requests.push_back(request);
    }
    // What is written must read back: refuse a request the file could not hold.
    if (decode(encode(m_content)).isFailure()) {
        // Reached, for example, by a body over 4096 bytes, a trigger on 31 April, or a list whose
        // encoding exceeds kMaxFileBytes.
        m_content = before;
        return "notification request cannot be stored";
    }
    if (auto error = saveLocked()) {
        // Keeps memory in step with the file, which did not take the change.
        m_content = before;
        return error;
    }
    return std::nullopt;
}

void LocalNotificationCenter::remove(const std::vector<std::string>& identifiers) {
    std::lock_guard lock(m_mutex);
    auto& requests = m_content.requests;
    const auto removed = std::remove_if(requests.begin(), requests.end(), [&](const auto& request) {
        return std::find(identifiers.begin(), identifiers.end(), request.identifier) != identifiers.end();
    });
    // Unknown identifiers are ignored, and a call that matches nothing does not rewrite the file.
    if (removed == requests.end()) return;
    requests.erase(removed, requests.end());
    saveLocked();
}

void LocalNotificationCenter::addDeliverer(Deliverer deliverer) {
    std::lock_guard lock(m_mutex);
    // deliverDue() works on a copy of this list, so a deliverer added during a round first takes
    // part in the next.
    m_deliverers.push_back(std::move(deliverer));
}

std::optional<Date> LocalNotificationCenter::nextDueDate() const {
    std::lock_guard lock(m_mutex);
    std::optional<Date> earliest;
    for (const auto& request : m_content.requests) {
        // The resolver runs with m_mutex held and must not call back into this object, as the
        // mutex is not recursive. A request whose minute does not exist in the zone is passed
        // over.
        const auto due = m_resolver(request.triggerDateComponents);
        if (due && (!earliest || *due < *earliest)) earliest = due;
    }
    return earliest;
}

void LocalNotificationCenter::deliverDue() {
    std::vector<std::pair<Date, LocalNotificationRequest>> due;
    std::vector<Deliverer> deliverers;
    {
        std::lock_guard lock(m_mutex);
        const Date now = m_clock->date();
        for (const auto& request : m_content.requests) {
            // A request whose identifier is in m_inFlight is being handed over by another call and
            // is skipped.
            const auto when = m_inFlight.count(request.identifier) ? std::nullopt : m_resolver(request.triggerDateComponents);
            if (when && *when <= now) due.emplace_back(*when, request);
        }
        if (due.empty()) return;
        // Marked under the same lock as the selection, so two threads calling at once cannot both
        // take a request.
        for (const auto& [when, request] : due) m_inFlight.insert(request.identifier);
        deliverers = m_deliverers;
    }
    // Stable, so requests due at the same instant keep their order in the list.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each request leaves the file only once it was handed over: a kill before that shows it
    // at the next start. Nothing is written before a showing, so however many starts a kill
    // ends before they show it, the request waits for the next one. The journal's line comes
    // first, at once: the file's rewrite, synced, takes far longer, and a kill during it
    // would show the request again.
    for (const auto& [when, request] : due) {
        // No lock is held here, so a deliverer may call add() or remove() on this object.
        for (const auto& deliverer : deliverers) deliverer(request);
        std::lock_guard lock(m_mutex);
        // Cleared before the search, so a replacement under this identifier can be picked up by a
        // later call even when the delivered request is gone.
        m_inFlight.erase(request.identifier);
        auto& requests = m_content.requests;
        // A request replaced meanwhile under the same identifier waits for its own time.
        const auto delivered = std::find(requests.begin(), requests.end(), request);
        // The request was removed or replaced while being shown, so there is nothing to record.
        if (delivered == requests.end()) continue;
        journalLocked(request);
        requests.erase(delivered);
        // On success this also deletes the journal. On failure the line appended above stays and
        // takes the request out at the next start.
        saveLocked();
    }
}

std::optional<std::string> LocalNotificationCenter::saveLocked() const {
    // The file must be written before the journal goes: returning early on failure keeps the only
    // record of those showings.
    auto written = AtomicFile::write(m_file, encode(m_content));
    if (!written) return "pending notifications cannot be saved: " + written.error();
    // The file now holds every showing the journal records. A kill before the journal goes
    // leaves lines whose requests the file no longer holds: nothing to take out.
    std::error_code ignored;
    std::filesystem::remove(journalPath(m_file), ignored);
    return std::nullopt;
}

}  // namespace platform
