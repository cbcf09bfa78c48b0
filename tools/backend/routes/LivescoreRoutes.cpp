/*
 * Serves a JSON tree held in memory over HTTP, with reads, writes and live event streams. The
 * handlers turn the request path into a list of segments, check it, and call one shared tree
 * object, whose mutex guards all its state. A write changes the tree, appends a numbered change to
 * a log and wakes the streams; each stream compares the log with the last version it sent and
 * forwards what concerns its node. Every handler and both returned callbacks hold the tree by
 * shared pointer, so it lives as long as any of them.
 */
#include "routes/LivescoreRoutes.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace backend {

namespace {

using Json = nlohmann::json;

constexpr const char* kPattern = R"(/livescore/(.*)\.json)";
constexpr std::size_t kMaxBody = 1024 * 1024;
constexpr int kMaxDepth = 32;
constexpr auto kKeepAliveInterval = std::chrono::seconds(15);

// Empty segments are dropped, so "a//b/" gives {"a", "b"} and an empty path gives an empty list,
// which stands for the root.
std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Limits the depth to 32 segments and refuses the characters . # $ [ ] in any of them. The empty
// list of the root passes.
bool validSegments(const std::vector<std::string>& parts) {
    if (parts.size() > kMaxDepth) return false;
    for (const auto& part : parts) {
        if (part.find_first_of(".#$[]") != std::string::npos) return false;
    }
    return true;
}

// The inverse of segments, with a leading slash: {"x", "y"} gives "/x/y", and nothing left gives
// "/".
std::string joined(const std::vector<std::string>& parts, std::size_t from = 0) {
    std::string path;
    for (std::size_t i = from; i < parts.size(); ++i) path += "/" + parts[i];
    return path.empty() ? "/" : path;
}

// True as well when both paths are equal, and for every path when the prefix is empty, so a stream
// of the root sees each change.
bool startsWith(const std::vector<std::string>& path, const std::vector<std::string>& prefix) {
    if (prefix.size() > path.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (path[i] != prefix[i]) return false;
    }
    return true;
}

// One write to the tree: the node it replaced, or the children it merged (a patch).
struct Change {
    std::uint64_t version = 0;
    std::vector<std::string> path;
    // Empty for a put. The value of a put is not kept here: a stream reads it from the tree when
    // it sends, so two quick puts to one node are both reported with the later value.
    std::optional<Json> patch;
};

// Public methods take the mutex; those ending in Locked, and record, expect the caller to hold it,
// since the mutex is not recursive.
class LivescoreTree {
public:
    Json value(const std::vector<std::string>& path) const {
        std::lock_guard lock(m_mutex);
        return valueLocked(path);
    }

    void put(const std::vector<std::string>& path, Json data) {
        std::lock_guard lock(m_mutex);
        putLocked(path, std::move(data));
        // Recorded after the tree has changed and under the same lock, so a stream that sees the
        // new version also reads the new value.
        record({++m_version, path, std::nullopt});
        m_changed.notify_all();
    }

    // Merges one level deep: each key replaces that child whole, and a null removes it. The keys
    // together form a single change with one version, so streams get one event. `children` must be
    // an object.
    void patch(const std::vector<std::string>& path, const Json& children) {
        std::lock_guard lock(m_mutex);
        for (const auto& [key, value] : children.items()) {
            auto child = path;
            child.push_back(key);
            putLocked(child, value);
        }
        record({++m_version, path, children});
        m_changed.notify_all();
    }

    void setDenied(bool denied) {
        std::lock_guard lock(m_mutex);
        m_denied = denied;
        // The counter, not the flag, ends the open streams: one that wakes after reads were
        // refused and allowed again still finds a different generation and is cancelled.
        if (denied) ++m_generation;
        m_changed.notify_all();
    }
    bool denied() const {
        std::lock_guard lock(m_mutex);
        return m_denied;
    }

    // The flag stays set, so a stream opened later sends its first event and then ends.
    void stop() {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

    // Streams the node until the client leaves, the reads are refused or the server stops.
    bool stream(const std::vector<std::string>& node, httplib::DataSink& sink) {
        std::unique_lock lock(m_mutex);
        // The versions are noted and the first value is sent under one hold of the lock, so no
        // write can fall between the snapshot and the changes that follow it.
        const auto generation = m_generation;
        auto sent = m_version;
        if (!send(sink, "put", Json{{"path", "/"}, {"data", valueLocked(node)}})) return false;
        while (!m_stopped) {
            // The lock is released while waiting, which is when writers get in. The result is
            // false only when 15 seconds passed with none of the conditions met.
            const bool changed = m_changed.wait_for(lock, kKeepAliveInterval, [&] {
                return m_stopped || m_version != sent || m_generation != generation;
            });
            if (m_stopped) break;
            // Checked before the changes, so writes made since the refusal are not sent.
            if (m_generation != generation) {
                send(sink, "cancel", Json("Permission denied"));
                break;
            }
            if (!changed) {
                if (!send(sink, "keep-alive", Json())) return false;
                continue;
            }
            for (const auto& change : m_changes) {
                // The log also holds changes that this stream has already sent or that its first
                // value included.
                if (change.version <= sent) continue;
                if (startsWith(change.path, node)) {
                    // The write is at the node or below it, and the client gets the path relative
                    // to its node: watching a/b, a write to a/b/c is sent as "/c", one to a/b
                    // itself as "/".
                    auto below = std::vector<std::string>(change.path.begin() + static_cast<long>(node.size()),
                                                          change.path.end());
                    const bool sent = change.patch
                                          ? send(sink, "patch", Json{{"path", joined(below)}, {"data", *change.patch}})
                                          : send(sink, "put", Json{{"path", joined(below)}, {"data", valueLocked(change.path)}});
                    if (!sent) return false;
                } else if (startsWith(node, change.path)) {
                    // A write above the node may have replaced or removed it, so the whole node is
                    // sent again, as null if it is gone. A patch above counts too, even when it
                    // touched another child.
                    if (!send(sink, "put", Json{{"path", "/"}, {"data", valueLocked(node)}})) return false;
                }
            }
            sent = m_version;
        }
        sink.done();
        return true;
    }

private:
    // Returns a copy, or null when a step is missing or leads through something that is not an
    // object. The contains check is needed because indexing a const object by an absent key is
    // undefined.
    Json valueLocked(const std::vector<std::string>& path) const {
        const Json* node = &m_root;
        for (const auto& part : path) {
            if (!node->is_object() || !node->contains(part)) return nullptr;
            node = &(*node)[part];
        }
        return *node;
    }

    // Creates missing parents on the way and turns a parent that is not an object into one, so
    // writing below a plain value discards that value. Null deletes the last segment.
    void putLocked(const std::vector<std::string>& path, Json data) {
        Json* node = &m_root;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            if (!node->is_object()) *node = Json::object();
            node = &(*node)[path[i]];
        }
        if (path.empty()) {
            // The root cannot be erased from a parent, so null empties it instead.
            m_root = data.is_null() ? Json::object() : std::move(data);
        } else {
            if (!node->is_object()) *node = Json::object();
            if (data.is_null()) {
                node->erase(path.back());
            } else {
                (*node)[path.back()] = std::move(data);
            }
        }
    }

    // Changes are appended in rising version order. Passing 1000 entries drops the oldest 500,
    // leaving 501.
    void record(Change change) {
        m_changes.push_back(std::move(change));
        // The streams only need the changes since they last looked.
        if (m_changes.size() > 1000) m_changes.erase(m_changes.begin(), m_changes.begin() + 500);
    }

    // A blank line ends each event. The dump escapes line breaks inside strings, so the data fits
    // on one "data:" line. False means the client can no longer be written to.
    static bool send(httplib::DataSink& sink, const std::string& event, const Json& data) {
        const std::string text = "event: " + event + "\ndata: " + data.dump() + "\n\n";
        return sink.is_writable() && sink.write(text.data(), text.size());
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Json m_root = Json{{"pac", Json::object()}};
    std::vector<Change> m_changes;
    std::uint64_t m_version = 0;
    std::uint64_t m_generation = 0;
    bool m_denied = false;
    bool m_stopped = false;
};

bool wantsStream(const httplib::Request& request) {
    return request.get_header_value("Accept").find("text/event-stream") != std::string::npos;
}

// The path of the request, or none (400 set) when it is not one the tree can hold.
std::optional<std::vector<std::string>> nodePath(const httplib::Request& request, httplib::Response& response) {
    auto parts = segments(request.matches[1].str());
    if (!validSegments(parts)) {
        response.status = 400;
        response.set_content(R"({"error":"Invalid path"})", "application/json");
        return std::nullopt;
    }
    return parts;
}

// The size is tested first, so a body above one mebibyte is never parsed. Parsing without
// exceptions yields a discarded value for bad JSON, and both cases answer 400.
std::optional<Json> body(const httplib::Request& request, httplib::Response& response) {
    if (request.body.size() <= kMaxBody) {
        auto parsed = Json::parse(request.body, nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }
    response.status = 400;
    response.set_content(R"({"error":"Invalid data"})", "application/json");
    return std::nullopt;
}

}  // namespace

LivescoreRoutes addLivescoreRoutes(Routes& routes) {
    auto tree = std::make_shared<LivescoreTree>();
    routes.get(kPattern, [tree](const httplib::Request& request, httplib::Response& response) {
        auto node = nodePath(request, response);
        if (!node) return;
        // Only reads ask this; PUT, PATCH and DELETE work while reads are refused.
        if (tree->denied()) {
            response.status = 401;
            response.set_content(R"({"error":"Permission denied"})", "application/json");
            return;
        }
        if (!wantsStream(request)) {
            response.set_content(tree->value(*node).dump(), "application/json");
            return;
        }
        response.set_header("Cache-Control", "no-cache");
        // The provider runs after this handler has returned, so it keeps its own copies of the
        // node path and the tree pointer. One call lasts for the whole stream.
        response.set_chunked_content_provider("text/event-stream", [tree, node = *node](std::size_t, httplib::DataSink& sink) {
            return tree->stream(node, sink);
        });
    });
    routes.put(kPattern, [tree](const httplib::Request& request, httplib::Response& response) {
        auto node = nodePath(request, response);
        // The body is looked at only when the path was valid; otherwise the error already set for
        // the path would be overwritten.
        auto data = node ? body(request, response) : std::nullopt;
        if (!data) return;
        tree->put(*node, *data);
        response.set_content(data->dump(), "application/json");
    });
    routes.patch(kPattern, [tree](const httplib::Request& request, httplib::Response& response) {
        auto node = nodePath(request, response);
        auto data = node ? body(request, response) : std::nullopt;
        if (!data) return;
        if (!data->is_object()) {
            response.status = 400;
            return;
        }
        tree->patch(*node, *data);
        response.set_content(data->dump(), "application/json");
    });
    routes.remove(kPattern, [tree](const httplib::Request& request, httplib::Response& response) {
        auto node = nodePath(request, response);
        if (!node) return;
        // A delete is a put of null, so streams report it as a "put" event with null data.
        tree->put(*node, nullptr);
        response.set_content("null", "application/json");
    });
    routes.post("/_test/livescore/answer", [tree](const httplib::Request& request, httplib::Response& response) {
        const std::string answer = request.get_param_value("answer");
        if (answer != "ok" && answer != "denied") {
            response.status = 400;
            return;
        }
        tree->setDenied(answer == "denied");
        response.status = 204;
    });
    return {[tree] { tree->stop(); }, [tree](const std::vector<std::string>& path) { return tree->value(path); }};
}

}  // namespace backend
