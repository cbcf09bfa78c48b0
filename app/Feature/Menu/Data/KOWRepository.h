#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Menu/Domain/KOWRepositoryProtocol.h"

#include <memory>
#include <string_view>

namespace quorva {

// Keeps the winnings-transfer page address in user defaults, where the menu and the
// coordinator read it.
class KOWRepository final : public KOWRepositoryProtocol {
public:
    static constexpr std::string_view kKowUrlKey = "kowUrlKey";

    explicit KOWRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaultsDataSource);

    std::optional<platform::Url> kowUrl() const override;
    void setKowUrl(const std::optional<platform::Url>& url) override;

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_userDefaultsDataSource;
};

}  // namespace quorva
