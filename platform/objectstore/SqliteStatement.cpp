/*
 * Wraps one prepared SQLite statement and moves values between C++ types and its parameters and
 * columns. A use goes through bind, then step until it returns false, then reset before the next
 * bindings; column reads are meaningful only while step has just returned true. Typed reads let
 * SQLite convert the column, whereas value and compare look at the type actually stored. The
 * object owns the handle and finalizes it on destruction.
 */
#include "platform/objectstore/SqliteStatement.h"

#include "platform/objectstore/SqliteConnection.h"

#include <sqlite3.h>

namespace platform {

SqliteStatement::SqliteStatement(sqlite3_stmt* statement, std::string sql)
    : m_statement(statement), m_sql(std::move(sql)) {}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

void SqliteStatement::bindNull(int index) { sqlite3_bind_null(m_statement, index); }

void SqliteStatement::bindInteger(int index, std::int64_t value) {
    sqlite3_bind_int64(m_statement, index, value);
}

void SqliteStatement::bindReal(int index, double value) { sqlite3_bind_double(m_statement, index, value); }

void SqliteStatement::bindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite take its own copy during the call, so the caller's text may be
    // gone before step runs. The explicit size keeps embedded zero bytes.
    sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::bindBlob(int index, const StoreBytes& value) {
    // An empty blob is still a value, not NULL.
    static const std::uint8_t empty = 0;
    // SQLite binds NULL when given a null pointer, and an empty vector's data() may be null. The
    // address of a static byte with length 0 avoids that, and the byte itself is not read.
    sqlite3_bind_blob64(m_statement, index, value.empty() ? &empty : value.data(), value.size(),
                        SQLITE_TRANSIENT);
}

// The case numbers are the positions of the alternatives in StoreValue, so reordering that variant
// means changing this switch and compare below.
void SqliteStatement::bind(int index, const StoreValue& value) {
    switch (value.index()) {
    case 0: bindNull(index); break;
    case 1: bindInteger(index, std::get<std::int64_t>(value)); break;
    case 2: bindReal(index, std::get<double>(value)); break;
    case 3: bindText(index, std::get<std::string>(value)); break;
    case 4: bindBlob(index, std::get<StoreBytes>(value)); break;
    }
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3* db = sqlite3_db_handle(m_statement);
    // Code and message are copied before the reset, because later SQLite calls on the connection
    // may replace them. The reset then leaves the statement usable again after the failure.
    const int code = sqlite3_extended_errcode(db);
    std::string message = sqlite3_errmsg(db);
    sqlite3_reset(m_statement);
    throw ObjectStoreFailure{makeObjectStoreError(code, std::move(message))};
}

void SqliteStatement::reset() {
    sqlite3_reset(m_statement);
    // sqlite3_reset keeps the old bindings. Clearing them makes any parameter that is not bound
    // again NULL instead of a value from the previous use.
    sqlite3_clear_bindings(m_statement);
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(m_statement, column); }

double SqliteStatement::real(int column) const { return sqlite3_column_double(m_statement, column); }

std::string SqliteStatement::text(int column) const {
    const auto* bytes = sqlite3_column_text(m_statement, column);
    // The size is asked for after the text, since fetching the text may convert the column and
    // change its byte length. A NULL column gives an empty string.
    const int size = sqlite3_column_bytes(m_statement, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

StoreBytes SqliteStatement::blob(int column) const {
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both read as
    // empty here; value tells them apart by checking the column type first.
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return bytes ? StoreBytes(bytes, bytes + size) : StoreBytes();
}

StoreValue SqliteStatement::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return integer(column);
    case SQLITE_FLOAT: return real(column);
    case SQLITE_TEXT: return text(column);
    case SQLITE_BLOB: return blob(column);
    default: return std::monostate{};
    }
}

// Gives the same order as comparing two StoreValues, with shortcuts for integer and text. An
// integer column holding 5 against 7 gives -1.
int SqliteStatement::compare(int column, const StoreValue& value) const {
    const int type = sqlite3_column_type(m_statement, column);
    if (type == SQLITE_INTEGER && value.index() == 1) {
        const std::int64_t own = integer(column);
        const std::int64_t other = std::get<std::int64_t>(value);
        return own < other ? -1 : (other < own ? 1 : 0);
    }
    if (type == SQLITE_TEXT && value.index() == 3) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        const std::string_view own(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
        const int order = own.compare(std::get<std::string>(value));
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    // Remaining pairs are compared as variants, where the alternative's position decides first: an
    // integer 9 sorts before a real 0.5, because integers come earlier in StoreValue.
    const StoreValue own = this->value(column);
    return own < value ? -1 : (value < own ? 1 : 0);
}

}  // namespace platform
