#pragma once

#include "platform/objectstore/SqliteStatement.h"
#include "platform/objectstore/StoreValue.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ObjectClass;

// One declared property of a stored class, reached through type-erased accessors on the
// class's record. Values are columns of the class's table; a link is a column holding the
// target's primary key; a list is a table of (owner, position, target) rows.
struct ObjectProperty {
    enum class Kind { value, link, list };

    std::string name;
    Kind kind = Kind::value;
    ColumnType columnType = ColumnType::integer;
    StoreValue defaultValue;

    // Values.
    std::function<void(const void* record, SqliteStatement&, int index)> bind;
    std::function<void(void* record, const SqliteStatement&, int column)> read;
    std::function<StoreValue(const void* record)> value;

    // Links and lists.
    std::function<const ObjectClass&()> target;
    std::function<const void*(const void* record)> linked;
    std::function<void*(void* record)> emplaceLinked;
    std::function<void(void* record)> resetLinked;
    std::function<std::size_t(const void* record)> count;
    std::function<const void*(const void* record, std::size_t index)> element;
    std::function<void*(void* record, std::size_t index)> mutableElement;
    std::function<void(void* record, std::size_t size)> resize;
    std::function<void(void* record, std::size_t index)> erase;
};

// Objects of `owner` whose link or list `ownerProperty` refers to an object of this class;
// computed by queries, never stored.
struct ObjectBacklink {
    std::string name;
    std::function<const ObjectClass&()> owner;
    std::string ownerProperty;
};

// The schema of one stored class: its table, primary key, properties and back links.
class ObjectClass {
public:
    std::string name;
    std::size_t primaryKeyIndex = 0;
    std::vector<ObjectProperty> properties;
    std::vector<ObjectBacklink> backlinks;

    const ObjectProperty& primaryKey() const { return properties[primaryKeyIndex]; }
    StoreValue primaryKeyValue(const void* record) const { return primaryKey().value(record); }
    const ObjectProperty* property(std::string_view propertyName) const;
    const ObjectBacklink* backlink(std::string_view backlinkName) const;
    // Table of a list property.
    std::string listTable(const ObjectProperty& list) const { return name + "_" + list.name; }
};

// An identifier quoted for SQL; names come from schema declarations, never from input.
std::string quoteIdentifier(std::string_view name);

}  // namespace platform
