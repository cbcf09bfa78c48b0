/*
 * Maps C++ field types to SQLite columns at compile time, so that code generic over a field's type
 * can store, read and compare it. Each specialisation names its column type and offers bind for
 * writing, read for loading and toValue for predicate arguments and keys. bind and toValue must
 * produce the same stored form, or a predicate would not match what was written. The primary
 * template is only declared, so a type without a specialisation fails to compile.
 */
#pragma once

#include "platform/core/Clock.h"
#include "platform/objectstore/SqliteStatement.h"
#include "platform/objectstore/StoreValue.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How one field type of a stored class lives in a column. Dates are whole nanoseconds since
// 1970-01-01T00:00:00Z, Booleans 0 or 1, lists of texts a JSON array; optional fields are NULL
// when absent.
template <class V>
struct PropertyCodec;

template <>
struct PropertyCodec<std::int64_t> {
    static constexpr ColumnType column = ColumnType::integer;
    static StoreValue toValue(std::int64_t v) { return v; }
    static void bind(SqliteStatement& s, int i, std::int64_t v) { s.bindInteger(i, v); }
    static std::int64_t read(const SqliteStatement& s, int c) { return s.integer(c); }
};

template <>
struct PropertyCodec<double> {
    static constexpr ColumnType column = ColumnType::real;
    static StoreValue toValue(double v) { return v; }
    static void bind(SqliteStatement& s, int i, double v) { s.bindReal(i, v); }
    static double read(const SqliteStatement& s, int c) { return s.real(c); }
};

template <>
struct PropertyCodec<bool> {
    static constexpr ColumnType column = ColumnType::integer;
    // The cast selects the int64_t alternative of StoreValue by its exact type, matching what bind
    // stores.
    static StoreValue toValue(bool v) { return std::int64_t(v ? 1 : 0); }
    static void bind(SqliteStatement& s, int i, bool v) { s.bindInteger(i, v ? 1 : 0); }
    // Any nonzero integer reads as true, not just the 1 that bind writes.
    static bool read(const SqliteStatement& s, int c) { return s.integer(c) != 0; }
};

template <>
struct PropertyCodec<std::string> {
    static constexpr ColumnType column = ColumnType::text;
    static StoreValue toValue(const std::string& v) { return v; }
    static void bind(SqliteStatement& s, int i, const std::string& v) { s.bindText(i, v); }
    static std::string read(const SqliteStatement& s, int c) { return s.text(c); }
};

template <>
struct PropertyCodec<Date> {
    static constexpr ColumnType column = ColumnType::integer;
    // A date 1.5 seconds after the epoch becomes 1500000000. Signed 64-bit nanoseconds reach about
    // 292 years to either side of 1970; dates beyond that do not fit.
    static std::int64_t nanoseconds(Date v) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(v.time_since_epoch()).count();
    }
    // The cast cuts toward zero if Date's own unit is coarser than a nanosecond.
    static Date fromNanoseconds(std::int64_t n) {
        return Date(std::chrono::duration_cast<Date::duration>(std::chrono::nanoseconds(n)));
    }
    // Dates are compared as plain integers, so less and greater in a predicate follow time order.
    static StoreValue toValue(Date v) { return nanoseconds(v); }
    static void bind(SqliteStatement& s, int i, Date v) { s.bindInteger(i, nanoseconds(v)); }
    static Date read(const SqliteStatement& s, int c) { return fromNanoseconds(s.integer(c)); }
};

template <>
struct PropertyCodec<StoreBytes> {
    static constexpr ColumnType column = ColumnType::blob;
    static StoreValue toValue(const StoreBytes& v) { return v; }
    static void bind(SqliteStatement& s, int i, const StoreBytes& v) { s.bindBlob(i, v); }
    static StoreBytes read(const SqliteStatement& s, int c) { return s.blob(c); }
};

// The list is one text value in one column. Because toValue encodes it too, an equality predicate
// compares the entire JSON text: the same items in another order do not match.
template <>
struct PropertyCodec<std::vector<std::string>> {
    static constexpr ColumnType column = ColumnType::text;
    static std::string encode(const std::vector<std::string>& v);
    static std::vector<std::string> decode(const std::string& text);
    static StoreValue toValue(const std::vector<std::string>& v) { return encode(v); }
    static void bind(SqliteStatement& s, int i, const std::vector<std::string>& v) { s.bindText(i, encode(v)); }
    static std::vector<std::string> read(const SqliteStatement& s, int c) { return decode(s.text(c)); }
};

// Wraps another codec and adds NULL for the absent case. The column type is the inner one, so
// making a field optional does not alter its declared type.
template <class V>
struct PropertyCodec<std::optional<V>> {
    static constexpr ColumnType column = PropertyCodec<V>::column;
    static StoreValue toValue(const std::optional<V>& v) {
        return v ? PropertyCodec<V>::toValue(*v) : StoreValue{};
    }
    static void bind(SqliteStatement& s, int i, const std::optional<V>& v) {
        if (v) PropertyCodec<V>::bind(s, i, *v);
        else s.bindNull(i);
    }
    static std::optional<V> read(const SqliteStatement& s, int c) {
        // NULL has to be tested before the inner read: SQLite converts a NULL column to 0 or an
        // empty value, which would make an absent integer look like a stored 0.
        if (s.isNull(c)) return std::nullopt;
        return PropertyCodec<V>::read(s, c);
    }
};

// Tells at compile time whether a field may be absent: false for a plain type, true for
// std::optional through the specialisation below.
template <class V>
struct IsOptionalProperty : std::false_type {};
template <class V>
struct IsOptionalProperty<std::optional<V>> : std::true_type {};

}  // namespace platform
