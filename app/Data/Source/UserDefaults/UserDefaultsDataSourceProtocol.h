#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Url.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// Small player choices and flags. Never-written keys read false, 0 or absent; writing
// absent removes the key.
class UserDefaultsDataSourceProtocol {
public:
    virtual ~UserDefaultsDataSourceProtocol() = default;

    virtual bool boolForKey(std::string_view key) const = 0;
    virtual std::int64_t integerForKey(std::string_view key) const = 0;
    // Absent unless the stored value is a date.
    virtual std::optional<platform::Date> dateForKey(std::string_view key) const = 0;
    virtual std::optional<std::string> stringForKey(std::string_view key) const = 0;
    virtual std::optional<std::vector<std::uint8_t>> dataForKey(std::string_view key) const = 0;
    virtual std::optional<platform::Url> urlForKey(std::string_view key) const = 0;

    virtual void set(bool value, std::string_view key) = 0;
    virtual void set(std::int64_t value, std::string_view key) = 0;
    virtual void set(std::optional<platform::Date> value, std::string_view key) = 0;
    virtual void set(std::optional<std::string> value, std::string_view key) = 0;
    virtual void set(std::optional<std::vector<std::uint8_t>> value, std::string_view key) = 0;
    virtual void set(std::optional<platform::Url> value, std::string_view key) = 0;

    // A string literal or character pointer stores text; without these it would convert to
    // the Boolean overload. Other pointers have no setter.
    void set(const char* value, std::string_view key) { set(std::optional<std::string>(value), key); }
    void set(std::nullptr_t, std::string_view key) = delete;
    template <class T>
    void set(const T* value, std::string_view key) = delete;
};

}  // namespace quorva
