/*
 * Reads the columns of a statement's current row by name or by index. A name is turned into an
 * index through two small caches, one of found columns and one of absent names; the index then
 * goes to a reader that settles NULL and missing columns before it touches the value. Const calls
 * change these caches, so sharing a row between threads needs a lock.
 */
#include "app/Data/Source/Sqlite/SqliteRow.h"

#include "platform/core/DateRange.h"

#include <strings.h>

#include <string>

namespace quorva {

int SqliteRow::columnIndex(std::string_view name) const {
    for (auto& lookup : m_lookups) {
        // Compares addresses, not characters, so a repeated literal costs no search of the
        // columns.
        if (lookup.name != name.data()) continue;
        if (lookup.text == name) return lookup.index;
        // The address now holds another name.
        lookup.index = findColumn(name);
        if (lookup.index >= 0) {
            lookup.text = name;
            return lookup.index;
        }
        // With a null address this entry stops matching, and the name's next use goes on to the
        // list of absent names.
        lookup.name = nullptr;
        return -1;
    }
    for (const auto& missing : m_missing) {
        if (missing == name) return -1;
    }
    const int index = findColumn(name);
    // Past 64 entries a name still resolves, but by a full search each time.
    if (index >= 0 && m_lookups.size() < 64) m_lookups.push_back({name.data(), std::string(name), index});
    if (index < 0 && m_missing.size() < 64) m_missing.emplace_back(name);
    return index;
}

int SqliteRow::findColumn(std::string_view name) const {
    // strcasecmp needs a terminated string, which a string_view doesn't promise.
    const std::string wanted(name);
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i) {
        const char* column = sqlite3_column_name(m_statement, i);
        // The first match wins: of two columns named id, the left one is read.
        if (column != nullptr && strcasecmp(column, wanted.c_str()) == 0) return i;
    }
    return -1;
}

// The index is tested first because SQLite leaves the type of an out-of-range column undefined.
bool SqliteRow::isNull(int index) const { return index < 0 || sqlite3_column_type(m_statement, index) == SQLITE_NULL; }

std::int64_t SqliteRow::integerAt(int index) const { return isNull(index) ? 0 : sqlite3_column_int64(m_statement, index); }

double SqliteRow::realAt(int index) const { return isNull(index) ? 0.0 : sqlite3_column_double(m_statement, index); }

std::string SqliteRow::textAt(int index) const { return isNull(index) ? std::string() : columnText(index); }

std::optional<std::string> SqliteRow::optionalTextAt(int index) const {
    if (isNull(index)) return std::nullopt;
    return columnText(index);
}

std::string SqliteRow::columnText(int index) const {
    // Text comes before the byte count: this call may convert the value, and the length must be
    // that of the converted text.
    const auto* bytes = sqlite3_column_text(m_statement, index);
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index)));
}

std::optional<std::int64_t> SqliteRow::optionalIntegerAt(int index) const {
    if (isNull(index)) return std::nullopt;
    return sqlite3_column_int64(m_statement, index);
}

std::optional<double> SqliteRow::dateAt(int index) const {
    if (isNull(index)) return std::nullopt;
    // SQLite converts text here, so "abc" gives 0 seconds; holdsUnreadableDate tells such a column
    // apart.
    const double seconds = sqlite3_column_double(m_statement, index);
    // Inf, NaN or a date past the clock's range reads as no date.
    if (!platform::DateRange::fromSeconds(seconds)) return std::nullopt;
    return seconds;
}

bool SqliteRow::holdsUnreadableDate(std::string_view name) const {
    const int index = columnIndex(name);
    if (isNull(index)) return false;
    const int type = sqlite3_column_type(m_statement, index);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return true;
    return !platform::DateRange::fromSeconds(sqlite3_column_double(m_statement, index));
}

}  // namespace quorva
