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
    };

    Kind kind = Kind::access;
    std::string message;

    static DBError query(std::string message) { return {Kind::query, std::move(message)}; }
    static DBError access() { return {Kind::access, {}}; }
    static DBError elementNotFound() { return {Kind::elementNotFound, {}}; }

    bool operator==(const DBError&) const = default;
};

}  // namespace quorva
