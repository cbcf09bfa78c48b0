#pragma once

#include <cstdint>
#include <filesystem>

namespace quorva::widgets {

// What the small and medium widgets count, read from the app's object store in the container.
struct WidgetCounts {
    std::int64_t codes = 0;
    std::int64_t favorites = 0;
    std::int64_t bets = 0;
    bool operator==(const WidgetCounts&) const = default;

    // Opened read-only; a missing store or table counts nothing.
    static WidgetCounts read(const std::filesystem::path& storeFile);
};

}  // namespace quorva::widgets
