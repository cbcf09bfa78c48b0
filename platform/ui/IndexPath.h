#pragma once

// moc cannot parse <compare>; it needs nothing from here.
#ifndef Q_MOC_RUN
#include <compare>
#endif
#include <ostream>
#include <string>

namespace platform::ui {

// A row (or item) in a section of a table or collection.
struct IndexPath {
    int section = 0;
    int row = 0;

    int item() const { return row; }
    auto operator<=>(const IndexPath&) const = default;
    std::string description() const {
        return "[" + std::to_string(section) + ", " + std::to_string(row) + "]";
    }
};

inline std::ostream& operator<<(std::ostream& os, const IndexPath& path) { return os << path.description(); }

}  // namespace platform::ui
