#pragma once

#include <string>

namespace quorva {

// Why an offer or results query failed. Two `query` errors are equal when their messages are.
struct DBError {
    enum class Kind {
        // A statement failed to run; `message` is the connection's last error message.
        query,
        // The database handle is absent or failed to open.
        access,
        // An operation that must return exactly one row found none.
        elementNotFound,
        // Called off by whoever started the read (a page left before its list came): nothing
        // went wrong, nothing to log.
        cancelled,
    };

    Kind kind = Kind::access;
    std::string message;

    static DBError query(std::string message) { return {Kind::query, std::move(message)}; }
    static DBError access() { return {Kind::access, {}}; }
    static DBError elementNotFound() { return {Kind::elementNotFound, {}}; }
    static DBError cancelled() { return {Kind::cancelled, {}}; }

    bool operator==(const DBError&) const = default;
};

// What a failed read logs: "access", "elementNotFound" or "query(message: \"...\")".
inline std::string localizedDescription(const DBError& error) {
    switch (error.kind) {
        case DBError::Kind::query: return "query(message: \"" + error.message + "\")";
        case DBError::Kind::access: return "access";
        case DBError::Kind::elementNotFound: return "elementNotFound";
        case DBError::Kind::cancelled: return "cancelled";
    }
    return "unknown";
}

}  // namespace quorva
