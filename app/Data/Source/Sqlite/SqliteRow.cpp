#include "app/Data/Source/Sqlite/SqliteRow.h"

#include <strings.h>

namespace quorva {

int SqliteRow::columnIndex(std::string_view name) const {
    const std::string wanted(name);
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i) {
        const char* column = sqlite3_column_name(m_statement, i);
        if (column != nullptr && strcasecmp(column, wanted.c_str()) == 0) return i;
    }
    return -1;
}

bool SqliteRow::isNull(int index) const { return index < 0 || sqlite3_column_type(m_statement, index) == SQLITE_NULL; }

std::int64_t SqliteRow::integer(std::string_view name) const {
    const int index = columnIndex(name);
    return isNull(index) ? 0 : sqlite3_column_int64(m_statement, index);
}

double SqliteRow::real(std::string_view name) const {
    const int index = columnIndex(name);
    return isNull(index) ? 0.0 : sqlite3_column_double(m_statement, index);
}

std::string SqliteRow::text(std::string_view name) const { return optionalText(name).value_or(std::string()); }

std::optional<std::string> SqliteRow::optionalText(std::string_view name) const {
    const int index = columnIndex(name);
    if (isNull(index)) return std::nullopt;
    const auto* bytes = sqlite3_column_text(m_statement, index);
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index)));
}

std::optional<std::int64_t> SqliteRow::optionalInteger(std::string_view name) const {
    const int index = columnIndex(name);
    if (isNull(index)) return std::nullopt;
    return sqlite3_column_int64(m_statement, index);
}

std::optional<double> SqliteRow::date(std::string_view name) const {
    const int index = columnIndex(name);
    if (isNull(index)) return std::nullopt;
    return sqlite3_column_double(m_statement, index);
}

}  // namespace quorva
