#pragma once

#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace platform {

// One prepared statement; parameters are bound by 1-based index, columns read by 0-based
// index. Failures of `step` throw ObjectStoreFailure (see SqliteConnection).
class SqliteStatement {
public:
    SqliteStatement(sqlite3_stmt* statement, std::string sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bindNull(int index);
    void bindInteger(int index, std::int64_t value);
    void bindReal(int index, double value);
    void bindText(int index, std::string_view value);
    void bindBlob(int index, const StoreBytes& value);
    void bind(int index, const StoreValue& value);

    // True while a row is available; false when done.
    bool step();
    // Ready for new bindings.
    void reset();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    StoreBytes blob(int column) const;
    StoreValue value(int column) const;
    // The column's value against `value`, in StoreValue's order (-1, 0 or 1), without copying
    // an integer or text column.
    int compare(int column, const StoreValue& value) const;

    const std::string& sql() const { return m_sql; }

private:
    sqlite3_stmt* m_statement;
    std::string m_sql;
};

}  // namespace platform
