/*
 * Keeps the new-bet badge flag as a single boolean in the user defaults. Reading and writing share
 * one key, and no copy is held here, so each read asks the store again.
 */
#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorDataSourceProtocol.h"

#include <memory>
#include <string_view>

namespace quorva {

class NewBetIndicatorDataSource final : public NewBetIndicatorDataSourceProtocol {
public:
    // "Indicator" stands twice in the key, as released apps wrote it.
    static constexpr std::string_view key = "isNewBetIndicatorIndicatorEnabled";

    explicit NewBetIndicatorDataSource(std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaults)
        : m_userDefaults(std::move(userDefaults)) {}

    bool isNewBetIndicatorEnabled() const override { return m_userDefaults->boolForKey(key); }
    void setNewBetIndicator(bool isEnabled) override { m_userDefaults->set(isEnabled, key); }

private:
    // Both accessors use this pointer unchecked, so it must be set at construction.
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_userDefaults;
};

}  // namespace quorva
