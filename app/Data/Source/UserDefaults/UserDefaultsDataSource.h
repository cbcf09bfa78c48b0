#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "platform/storage/KeyValueStore.h"

#include <memory>

namespace quorva {

// The protocol over one suite of the platform's key-value store. Dates are kept as
// {"$date": seconds since 1970} so that no other value reads as a date; URLs as
// {"$url": text}.
class UserDefaultsDataSource final : public UserDefaultsDataSourceProtocol {
public:
    explicit UserDefaultsDataSource(std::shared_ptr<platform::KeyValueStore> store);

    bool boolForKey(std::string_view key) const override;
    std::int64_t integerForKey(std::string_view key) const override;
    std::optional<platform::Date> dateForKey(std::string_view key) const override;
    std::optional<std::string> stringForKey(std::string_view key) const override;
    std::optional<std::vector<std::uint8_t>> dataForKey(std::string_view key) const override;
    std::optional<platform::Url> urlForKey(std::string_view key) const override;

    using UserDefaultsDataSourceProtocol::set;
    void set(bool value, std::string_view key) override;
    void set(std::int64_t value, std::string_view key) override;
    void set(std::optional<platform::Date> value, std::string_view key) override;
    void set(std::optional<std::string> value, std::string_view key) override;
    void set(std::optional<std::vector<std::uint8_t>> value, std::string_view key) override;
    void set(std::optional<platform::Url> value, std::string_view key) override;

private:
    std::shared_ptr<platform::KeyValueStore> m_store;
};

}  // namespace quorva
