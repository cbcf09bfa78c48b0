/*
 * Looks up the properties and back links of a class by a linear scan, giving null for unknown
 * names, and quotes names for SQL.
 */
#include "platform/objectstore/ObjectClass.h"

namespace platform {

const ObjectProperty* ObjectClass::property(std::string_view propertyName) const {
    for (const auto& property : properties) {
        if (property.name == propertyName) return &property;
    }
    return nullptr;
}

const ObjectBacklink* ObjectClass::backlink(std::string_view backlinkName) const {
    for (const auto& backlink : backlinks) {
        if (backlink.name == backlinkName) return &backlink;
    }
    return nullptr;
}

std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace platform
