/*
 * Gives a migration step access to stored rows by class name and property name, without the record
 * types. The context finds the class in the schema, lists its row ids and hands the callback one
 * object handle per row. Such a handle holds references to the connection and the class, and reads
 * or updates one column at a time with its own statement.
 */
#include "platform/objectstore/MigrationContext.h"

#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/SqliteConnection.h"

namespace platform {

namespace {

// Refuses unknown names as well as links and lists, so that set and get deal with one plain column
// and put a declared name into the SQL.
const ObjectProperty& valueProperty(const ObjectClass& c, const std::string& name) {
    const ObjectProperty* property = c.property(name);
    if (!property || property->kind != ObjectProperty::Kind::value) {
        SqliteConnection::fail(ObjectStoreErrorCode::invalidQuery, c.name + " has no value property " + name);
    }
    return *property;
}

}  // namespace

MigrationObject::MigrationObject(SqliteConnection& connection, const ObjectClass& objectClass, std::int64_t row)
    : m_connection(connection), m_class(objectClass), m_row(row) {}

void MigrationObject::set(const std::string& property, const StoreValue& value) {
    const ObjectProperty& p = valueProperty(m_class, property);
    SqliteStatement& statement = m_connection.statement("UPDATE " + quoteIdentifier(m_class.name) + " SET " +
                                                        quoteIdentifier(p.name) + " = ? WHERE rowid = ?");
    statement.bind(1, value);
    statement.bindInteger(2, m_row);
    statement.step();
    statement.reset();
}

StoreValue MigrationObject::get(const std::string& property) const {
    const ObjectProperty& p = valueProperty(m_class, property);
    SqliteStatement& statement = m_connection.statement("SELECT " + quoteIdentifier(p.name) + " FROM " +
                                                        quoteIdentifier(m_class.name) + " WHERE rowid = ?");
    statement.bindInteger(1, m_row);
    // A row that no longer exists reads as an empty value.
    StoreValue value = statement.step() ? statement.value(0) : StoreValue{};
    statement.reset();
    return value;
}

MigrationContext::MigrationContext(SqliteConnection& connection, std::vector<const ObjectClass*> classes)
    : m_connection(connection), m_classes(std::move(classes)) {}

void MigrationContext::enumerateObjects(const std::string& className,
                                        const std::function<void(MigrationObject&)>& body) {
    const ObjectClass* found = nullptr;
    for (const ObjectClass* c : m_classes) {
        if (c->name == className) found = c;
    }
    if (!found) return;
    // The row ids are gathered and the statement reset before the first callback, so updates made
    // by the callback do not change the table under a running SELECT.
    std::vector<std::int64_t> rows;
    SqliteStatement& statement =
        m_connection.statement("SELECT rowid FROM " + quoteIdentifier(found->name) + " ORDER BY rowid");
    while (statement.step()) rows.push_back(statement.integer(0));
    statement.reset();
    for (std::int64_t row : rows) {
        MigrationObject object(m_connection, *found, row);
        body(object);
    }
}

}  // namespace platform
