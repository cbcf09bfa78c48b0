#pragma once

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepositoryProtocol.h"

#include <algorithm>
#include <chrono>

namespace quorva::test {

// Favourite competitions in memory, in insertion order; each addition is dated one second
// after the previous one unless the test stores records itself.
class FakeFavoriteCompetitionsRepository final : public FavoriteCompetitionsRepositoryProtocol {
public:
    std::vector<FavoriteCompetitionDataModel> stored;

    // A record created `secondsAfterEpoch` seconds after the epoch.
    void store(FavoriteCompetitionType type, std::optional<std::int64_t> compId, int secondsAfterEpoch) {
        stored.push_back({type, compId, platform::Date{} + std::chrono::seconds(secondsAfterEpoch)});
    }

    std::vector<FavoriteCompetitionDataModel> getFavoriteCompetitions() override { return stored; }
    bool isFavoriteCompetition(std::int64_t compId) override {
        return std::any_of(stored.begin(), stored.end(), [&](const auto& f) { return f.compId == compId; });
    }
    bool hasFavoriteCompetition(FavoriteCompetitionType type) override {
        return std::any_of(stored.begin(), stored.end(), [&](const auto& f) { return f.type == type; });
    }
    void addFavoriteCompetition(const FavoriteCompetitionDataModel& competition) override {
        auto record = competition;
        record.creationDate = platform::Date{} + std::chrono::seconds(1000 + static_cast<int>(stored.size()));
        stored.push_back(record);
    }
    void removeFavoriteCompetitions(FavoriteCompetitionType type, std::optional<std::int64_t> compId) override {
        std::erase_if(stored, [&](const auto& f) { return f.type == type && (!compId || f.compId == compId); });
    }
};

}  // namespace quorva::test
