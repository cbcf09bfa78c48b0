/*
 * Keeps a push profile (installation id, custom user id, attributes, tags and the opt-out flag) in
 * memory and in a JSON file, while events, notifications and switches stay in memory only. Profile
 * edits are queued as closures in a PushProfileEditor and take effect when save hands them to
 * applySaved, which runs them under one lock and then persists once. After construction m_mutex
 * guards the state, and methods ending in Locked expect the caller to hold it. Completions and
 * dispatchers run outside the lock.
 */
#include "platform/push/PushClient.h"

#include "platform/core/Utf8.h"
#include "platform/core/Uuid.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

// Accepts 1 to 30 characters, each an ASCII letter, digit or underscore. The ranges are spelled
// out so that the result does not depend on the locale.
bool isValidAttributeKey(const std::string& key) {
    if (key.empty() || key.size() > 30) return false;
    for (const char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Writes a value as an object with one member whose key names its type, such as {"integer":7}.
// Without the tag a date and an integer would look the same when read back. decode must know each
// key used here.
nlohmann::json encode(const PushValue& value) {
    struct Visitor {
        nlohmann::json operator()(std::int64_t v) const { return {{"integer", v}}; }
        nlohmann::json operator()(double v) const { return {{"number", v}}; }
        nlohmann::json operator()(bool v) const { return {{"boolean", v}}; }
        nlohmann::json operator()(const std::string& v) const { return {{"text", v}}; }
        nlohmann::json operator()(Date v) const {
            // Dates are stored as whole milliseconds, so 1.5 seconds after the epoch becomes
            // {"date":1500} and any finer part is cut off.
            return {{"date", std::chrono::duration_cast<std::chrono::milliseconds>(v.time_since_epoch()).count()}};
        }
    };
    return std::visit(Visitor{}, value);
}

// Reverses encode and returns nothing for an unknown key, a value of the wrong type or an object
// without exactly one member. The size check also guarantees that begin() points at a member.
std::optional<PushValue> decode(const nlohmann::json& json) {
    if (!json.is_object() || json.size() != 1) return std::nullopt;
    // The key and value are read through the document's own iterator: a binding to the items
    // view's element would outlive that temporary.
    const auto entry = json.begin();
    const std::string& kind = entry.key();
    const nlohmann::json& value = entry.value();
    if (kind == "integer" && value.is_number_integer()) return PushValue(value.get<std::int64_t>());
    // A number written without a fraction is accepted here as well; the key, not the form of the
    // digits, decides that the result is a double.
    if (kind == "number" && value.is_number()) return PushValue(value.get<double>());
    if (kind == "boolean" && value.is_boolean()) return PushValue(value.get<bool>());
    if (kind == "text" && value.is_string()) return PushValue(value.get<std::string>());
    if (kind == "date" && value.is_number_integer()) {
        return PushValue(Date(std::chrono::duration_cast<Date::duration>(std::chrono::milliseconds(value.get<std::int64_t>()))));
    }
    return std::nullopt;
}

bool isText(const std::string& text) { return isValidUtf8(text); }

}  // namespace

// Text is checked now, while the caller can still be told, because nlohmann's dump throws on
// strings that are not UTF-8. The closure holds copies of both strings and runs only at save.
bool PushProfileEditor::addTag(const std::string& tag, const std::string& collection) {
    if (!isText(tag) || !isText(collection)) return false;
    m_changes.emplace_back([tag, collection](PushClient& client) { client.m_tags[collection].insert(tag); });
    return true;
}

void PushProfileEditor::removeTag(const std::string& tag, const std::string& collection) {
    m_changes.emplace_back([tag, collection](PushClient& client) {
        const auto found = client.m_tags.find(collection);
        if (found == client.m_tags.end()) return;
        found->second.erase(tag);
        // The last tag takes its collection with it, so an empty collection is neither reported
        // nor written to the file.
        if (found->second.empty()) client.m_tags.erase(found);
    });
}

bool PushProfileEditor::setNumberAttribute(const std::string& key, double value) {
    if (!isText(key)) return false;
    // Replaces an earlier value under the same key, whatever type it had.
    m_changes.emplace_back([key, value](PushClient& client) { client.m_attributes[key] = value; });
    return true;
}

bool PushProfileEditor::setBooleanAttribute(const std::string& key, bool value) {
    if (!isValidAttributeKey(key)) return false;
    m_changes.emplace_back([key, value](PushClient& client) { client.m_attributes[key] = value; });
    return true;
}

// An absent identifier is a valid change: it clears the stored id, and persistLocked then leaves
// the key out of the file.
bool PushProfileEditor::setCustomUserId(std::optional<std::string> identifier) {
    if (identifier && !isText(*identifier)) return false;
    m_changes.emplace_back([identifier](PushClient& client) { client.m_customUserId = identifier; });
    return true;
}

// Changes apply in the order they were queued, so adding and then removing a tag leaves it absent.
// The queue is emptied even if the client no longer exists or refuses the changes, so a later save
// does not repeat them.
void PushProfileEditor::save() {
    if (auto client = m_client.lock()) client->applySaved(m_changes);
    m_changes.clear();
}

PushClient::PushClient(std::filesystem::path storeFile, std::shared_ptr<DispatchQueueProtocol> callbackQueue,
                       std::function<std::string()> makeInstallationId)
    : m_storeFile(std::move(storeFile)),
      m_callbackQueue(std::move(callbackQueue)),
      m_makeInstallationId(makeInstallationId ? std::move(makeInstallationId) : &makeUuidString) {
    // Runs without the lock, since no other thread can know the object yet. It needs m_storeFile,
    // which the initialisers above have already set.
    load();
}

// This switch and the two below live in memory only: they are not part of the stored JSON and must
// be set again on each new client.
void PushClient::setAutomaticIntegrationEnabled(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_automaticIntegration = enabled;
}

void PushClient::setInternalLogsEnabled(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_internalLogs = enabled;
}

void PushClient::setCanUseAdvertisingIdentifier(bool allowed) {
    std::lock_guard lock(m_mutex);
    m_advertisingIdentifier = allowed;
}

void PushClient::start(const std::string& apiKey) {
    std::lock_guard lock(m_mutex);
    m_apiKey = apiKey;
    ++m_startCount;
    // Repeated calls update the key and the counter but go no further. On the first call an id
    // loaded from the file is kept, so the installation id survives a restart.
    if (m_started) return;
    m_started = true;
    if (!m_installationId) m_installationId = m_makeInstallationId();
    persistLocked();
}

void PushClient::optIn() {
    std::lock_guard lock(m_mutex);
    m_optedOut = false;
    persistLocked();
}

// Clears the profile, the tracked events and the installation id in one locked step and saves at
// once, leaving {"attributes":{},"optedOut":true,"tags":{}} as the file's content. Because the
// flag is stored, the opt-out still holds after a restart.
void PushClient::optOutAndWipeData() {
    std::lock_guard lock(m_mutex);
    m_optedOut = true;
    ++m_wipes;
    m_attributes.clear();
    m_tags.clear();
    m_customUserId.reset();
    m_events.clear();
    m_installationId.reset();
    persistLocked();
}

// The editor holds a weak reference, so it does not keep the client alive. The client must be
// owned by a shared_ptr; otherwise the reference is empty and save applies nothing.
PushProfileEditor PushClient::editor() { return PushProfileEditor(weak_from_this()); }

// Applies a batch as a unit: other threads see none or all of its changes, and the file is written
// at most once. A refused batch is dropped whole and not counted.
void PushClient::applySaved(const std::vector<std::function<void(PushClient&)>>& changes) {
    std::lock_guard lock(m_mutex);
    if (!acceptsChangesLocked()) return;
    for (const auto& change : changes) change(*this);
    ++m_savedEditors;
    persistLocked();
}

// Copies the answer under the lock and delivers it later on the callback queue, so the completion
// sees the state at the time of the call. It gets nullopt when the client is not started or is
// offline, which differs from an empty map of attributes.
void PushClient::fetchAttributes(std::function<void(std::optional<Attributes>)> completion) {
    std::optional<Attributes> answer;
    {
        std::lock_guard lock(m_mutex);
        if (m_started && m_online) answer = m_attributes;
    }
    m_callbackQueue->async([completion = std::move(completion), answer = std::move(answer)] { completion(answer); });
}

void PushClient::fetchTagCollections(std::function<void(std::optional<TagCollections>)> completion) {
    std::optional<TagCollections> answer;
    {
        std::lock_guard lock(m_mutex);
        if (m_started && m_online) answer = m_tags;
    }
    m_callbackQueue->async([completion = std::move(completion), answer = std::move(answer)] { completion(answer); });
}

// Events are held in memory until a wipe and are not written to the store file, hence no persist
// call.
void PushClient::trackEvent(const std::string& name, const std::optional<std::string>& label,
                            const std::map<std::string, PushValue>& data) {
    std::lock_guard lock(m_mutex);
    if (!acceptsChangesLocked()) return;
    m_events.push_back(PushTrackedEvent{name, label, data});
}

std::optional<std::string> PushClient::installationId() const {
    std::lock_guard lock(m_mutex);
    return m_installationId;
}

std::optional<std::string> PushClient::customUserId() const {
    std::lock_guard lock(m_mutex);
    return m_customUserId;
}

// Kept in memory only, like the other switches.
void PushClient::setDoNotDisturbEnabled(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_doNotDisturb = enabled;
}

bool PushClient::isDoNotDisturbEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_doNotDisturb;
}

void PushClient::showPendingMessage() {
    std::lock_guard lock(m_mutex);
    ++m_pendingShown;
}

void PushClient::setDeviceToken(const std::string& token) {
    std::lock_guard lock(m_mutex);
    m_deviceToken = token;
}

// Records the notification together with the caller's alert flag, without asking
// acceptsChangesLocked; the same holds for responses below.
void PushClient::handleWillPresentNotification(const PushNotification& notification,
                                               bool willShowSystemForegroundAlert) {
    std::lock_guard lock(m_mutex);
    m_presented.emplace_back(notification, willShowSystemForegroundAlert);
}

void PushClient::handleNotificationResponse(const PushNotification& notification) {
    std::lock_guard lock(m_mutex);
    m_responses.push_back(notification);
}

// Returns a copy, as the other list and map getters do, so the caller can go through it without
// the lock while new entries arrive.
std::vector<std::pair<PushNotification, bool>> PushClient::presentedNotifications() const {
    std::lock_guard lock(m_mutex);
    return m_presented;
}

std::vector<PushNotification> PushClient::notificationResponses() const {
    std::lock_guard lock(m_mutex);
    return m_responses;
}

void PushClient::addEventDispatcher(std::shared_ptr<PushEventDispatcher> dispatcher) {
    std::lock_guard lock(m_mutex);
    m_dispatchers.push_back(std::move(dispatcher));
}

void PushClient::dispatchEvent(int type, const PushEventPayload& payload) {
    std::vector<std::shared_ptr<PushEventDispatcher>> dispatchers;
    {
        std::lock_guard lock(m_mutex);
        if (!acceptsChangesLocked()) return;
        // Copying the list lets the dispatchers run without the lock, so one of them may call back
        // into this client. The shared pointers keep them alive during the loop, and a dispatcher
        // added meanwhile gets its first event on the next call.
        dispatchers = m_dispatchers;
    }
    for (const auto& dispatcher : dispatchers) dispatcher->dispatchEvent(type, payload);
}

// Affects the two fetch methods alone in this code: while offline they answer nullopt, but edits
// and events are still accepted.
void PushClient::setOnline(bool online) {
    std::lock_guard lock(m_mutex);
    m_online = online;
}

bool PushClient::isStarted() const {
    std::lock_guard lock(m_mutex);
    return m_started;
}

bool PushClient::isOptedOut() const {
    std::lock_guard lock(m_mutex);
    return m_optedOut;
}

std::optional<std::string> PushClient::apiKey() const {
    std::lock_guard lock(m_mutex);
    return m_apiKey;
}

int PushClient::startCount() const {
    std::lock_guard lock(m_mutex);
    return m_startCount;
}

bool PushClient::isAutomaticIntegrationEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_automaticIntegration;
}

bool PushClient::isInternalLogsEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_internalLogs;
}

bool PushClient::canUseAdvertisingIdentifier() const {
    std::lock_guard lock(m_mutex);
    return m_advertisingIdentifier;
}

int PushClient::savedEditorCount() const {
    std::lock_guard lock(m_mutex);
    return m_savedEditors;
}

int PushClient::wipeCount() const {
    std::lock_guard lock(m_mutex);
    return m_wipes;
}

int PushClient::pendingMessagesShown() const {
    std::lock_guard lock(m_mutex);
    return m_pendingShown;
}

std::optional<std::string> PushClient::deviceToken() const {
    std::lock_guard lock(m_mutex);
    return m_deviceToken;
}

PushClient::Attributes PushClient::attributes() const {
    std::lock_guard lock(m_mutex);
    return m_attributes;
}

PushClient::TagCollections PushClient::tagCollections() const {
    std::lock_guard lock(m_mutex);
    return m_tags;
}

std::vector<PushTrackedEvent> PushClient::trackedEvents() const {
    std::lock_guard lock(m_mutex);
    return m_events;
}

// Restores the profile at construction. A missing file or content that is not a JSON object leaves
// the defaults, and an attribute, tag or id of an unexpected type is skipped while the rest still
// loads.
void PushClient::load() {
    AtomicFile::removeLeftovers(m_storeFile);
    std::ifstream in(m_storeFile, std::ios::binary);
    if (!in) return;
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json json = BoundedJson::parseOrDiscarded(content);
    if (!json.is_object()) return;
    // Remembers the exact text on disk so that persistLocked can tell whether anything has
    // changed.
    m_stored = content;
    m_optedOut = json.value("optedOut", false);
    if (const auto id = json.find("installationId"); id != json.end() && id->is_string()) m_installationId = id->get<std::string>();
    if (const auto id = json.find("customUserId"); id != json.end() && id->is_string()) m_customUserId = id->get<std::string>();
    if (const auto attributes = json.find("attributes"); attributes != json.end() && attributes->is_object()) {
        for (const auto& [key, value] : attributes->items()) {
            if (auto decoded = decode(value)) m_attributes[key] = *decoded;
        }
    }
    if (const auto tags = json.find("tags"); tags != json.end() && tags->is_object()) {
        for (const auto& [collection, values] : tags->items()) {
            if (!values.is_array()) continue;
            for (const auto& tag : values) {
                // The collection is created only when a string tag is found, so an empty array in
                // the file does not produce an empty collection.
                if (tag.is_string()) m_tags[collection].insert(tag.get<std::string>());
            }
        }
    }
}

// Writes the whole profile, not just the change; the caller must hold m_mutex. Absent ids are left
// out rather than written as null.
void PushClient::persistLocked() const {
    nlohmann::json json = nlohmann::json::object();
    json["optedOut"] = m_optedOut;
    if (m_installationId) json["installationId"] = *m_installationId;
    if (m_customUserId) json["customUserId"] = *m_customUserId;
    nlohmann::json attributes = nlohmann::json::object();
    for (const auto& [key, value] : m_attributes) attributes[key] = encode(value);
    json["attributes"] = attributes;
    nlohmann::json tags = nlohmann::json::object();
    for (const auto& [collection, values] : m_tags) tags[collection] = values;
    json["tags"] = tags;

    auto content = json.dump();
    // nlohmann's default object type keeps keys sorted, so an equal profile gives equal text and
    // the write can be skipped.
    if (content == m_stored) return;
    // m_stored moves on only after a successful write. After a failure it still holds the earlier
    // text, so the next persist with differing content tries again.
    if (AtomicFile::write(m_storeFile, content).isSuccess()) m_stored = std::move(content);
}

}  // namespace platform
