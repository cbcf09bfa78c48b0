#pragma once

#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ObjectClass;
class SqliteConnection;

// The new version of one stored object during a migration.
class MigrationObject {
public:
    MigrationObject(SqliteConnection& connection, const ObjectClass& objectClass, std::int64_t row);
    // Sets a declared value property; throws inside the migration (which then fails) otherwise.
    void set(const std::string& property, const StoreValue& value);
    StoreValue get(const std::string& property) const;

private:
    SqliteConnection& m_connection;
    const ObjectClass& m_class;
    std::int64_t m_row;
};

// What a migration step can do, inside the transaction that opens the file.
class MigrationContext {
public:
    MigrationContext(SqliteConnection& connection, std::vector<const ObjectClass*> classes);
    // Calls `body` for every stored object of the class named `className`, in store order.
    // A class the schema does not declare has no objects.
    void enumerateObjects(const std::string& className, const std::function<void(MigrationObject&)>& body);

private:
    SqliteConnection& m_connection;
    std::vector<const ObjectClass*> m_classes;
};

}  // namespace platform
