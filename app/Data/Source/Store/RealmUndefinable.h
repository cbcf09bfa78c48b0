#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// Stored scalar fields are never optional: a field without value holds its type's undefined
// value (-1, -1.0, empty text, 1970-01-01T00:00:00Z), and a real value equal to it reads back
// as absent.
template <class T>
struct RealmUndefinable;

template <class T>
struct RealmUndefinableOperations {
    static std::optional<T> definedValue(const T& value) {
        if (value == RealmUndefinable<T>::undefined()) return std::nullopt;
        return value;
    }
    static T valueOrUndefined(const std::optional<T>& value) {
        return value ? *value : RealmUndefinable<T>::undefined();
    }
};

template <>
struct RealmUndefinable<std::int64_t> : RealmUndefinableOperations<std::int64_t> {
    static std::int64_t undefined() { return -1; }
};

template <>
struct RealmUndefinable<double> : RealmUndefinableOperations<double> {
    static double undefined() { return -1.0; }
};

template <>
struct RealmUndefinable<std::string> : RealmUndefinableOperations<std::string> {
    static std::string undefined() { return std::string(); }
};

template <>
struct RealmUndefinable<platform::Date> : RealmUndefinableOperations<platform::Date> {
    static platform::Date undefined() { return platform::Date{}; }
};

}  // namespace quorva
