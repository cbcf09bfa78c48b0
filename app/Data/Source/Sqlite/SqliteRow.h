#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// The current row of a running statement, read by column name (without regard to case).
// Valid only inside the row callback that received it.
class SqliteRow {
public:
    explicit SqliteRow(sqlite3_stmt* statement) : m_statement(statement) {}

    // The column's index, or -1 when the statement has no such column.
    int columnIndex(std::string_view name) const;

    // NULL and missing columns read as 0, 0.0 and empty text.
    std::int64_t integer(std::string_view name) const { return integerAt(columnIndex(name)); }
    double real(std::string_view name) const { return realAt(columnIndex(name)); }
    std::string text(std::string_view name) const { return textAt(columnIndex(name)); }
    bool flag(std::string_view name) const { return integer(name) != 0; }
    // NULL and missing columns read as no value.
    std::optional<std::string> optionalText(std::string_view name) const { return optionalTextAt(columnIndex(name)); }
    std::optional<std::int64_t> optionalInteger(std::string_view name) const {
        return optionalIntegerAt(columnIndex(name));
    }
    // Seconds since 1970, whether the column holds an integer or a real.
    std::optional<double> date(std::string_view name) const { return dateAt(columnIndex(name)); }

    // The same by index, for a mapper of many rows that looks its columns up once; an index
    // of -1 reads as a missing column.
    std::int64_t integerAt(int index) const;
    double realAt(int index) const;
    std::string textAt(int index) const;
    std::optional<std::string> optionalTextAt(int index) const;
    std::optional<std::int64_t> optionalIntegerAt(int index) const;
    std::optional<double> dateAt(int index) const;
    // True when the column holds a value that is no date: text, bytes, or seconds past what
    // a date holds. NULL is not one: it is a date left out.
    bool holdsUnreadableDate(std::string_view name) const;

private:
    bool isNull(int index) const;
    // A column known not to be NULL.
    std::string columnText(int index) const;
    int findColumn(std::string_view name) const;

    sqlite3_stmt* m_statement;
    // The same names are asked for on every row of a statement: remembered by the name's
    // characters' address, and confirmed against a copy of the name before use (asking the
    // statement for its column's name on every row cost more than the read itself).
    struct Lookup {
        const char* name;
        std::string text;
        int index;
    };
    mutable std::vector<Lookup> m_lookups;
    // Names the statement has no column for: a list's mapper asks for them on every row too.
    mutable std::vector<std::string> m_missing;
};

}  // namespace quorva
