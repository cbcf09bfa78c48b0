#pragma once

#include "platform/storage/Bundle.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorva {

using StringFormatArgument = std::variant<std::string, std::int64_t, std::uint64_t>;

// Localized texts of a bundle: "<language>.lproj/<Table>.strings" files, looked up by table
// and key. A key missing from its table gives the key itself.
class LocalizedStringLookup {
public:
    struct LocaleBundle {
        std::string locale;               // "fr", or the application locale for a top-level table
        std::filesystem::path directory;  // the language folder, or the bundle's own folder
        bool operator==(const LocaleBundle&) const = default;
    };

    explicit LocalizedStringLookup(const platform::Bundle& bundle);

    // Against the hosting bundle, as the generated accessors call them.
    static std::string string(std::string_view table, std::string_view key,
                              const std::optional<std::vector<std::string>>& preferredLanguages);
    static std::string formatted(std::string_view table, std::string_view key,
                                 const std::vector<StringFormatArgument>& arguments,
                                 const std::optional<std::vector<std::string>>& preferredLanguages);
    static const LocalizedStringLookup& hosting();

    // The language folders of the bundle ("fr"), sorted.
    const std::vector<std::string>& localizations() const { return m_localizations; }
    // "CFBundleDevelopmentRegion" of the information dictionary.
    const std::optional<std::string>& developmentLocalization() const { return m_developmentLocalization; }
    // The localizations ordered by the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
    // falling back to the development localization.
    std::vector<std::string> preferredLocalizations() const;
    // The first preferred localization, fixed once per lookup object.
    const std::string& applicationLocale() const { return m_applicationLocale; }

    // Which language folder answers for `table` given the caller's languages (only the first
    // is considered); absent when no folder nor the bundle's top level holds the table.
    std::optional<LocaleBundle> localeBundle(std::string_view table, const std::vector<std::string>& preferredLanguages) const;

    std::string lookup(std::string_view table, std::string_view key,
                       const std::optional<std::vector<std::string>>& preferredLanguages = std::nullopt) const;
    std::string lookupFormatted(std::string_view table, std::string_view key,
                                const std::vector<StringFormatArgument>& arguments,
                                const std::optional<std::vector<std::string>>& preferredLanguages = std::nullopt) const;

    // printf-style filling: %@ (text), %d %i %ld %lld %li %u %lu %llu (integers), %%, and
    // positional forms such as %2$@. Missing arguments leave the conversion as written.
    static std::string format(std::string_view format, const std::vector<StringFormatArgument>& arguments);
    // `"key" = "value";` lines with \" \\ \n escapes; comments and blank lines skipped.
    static std::map<std::string, std::string> parseStrings(std::string_view text);

private:
    using Table = std::map<std::string, std::string>;
    const Table* table(const std::filesystem::path& directory, std::string_view table) const;
    std::string lookupIn(const std::filesystem::path& directory, std::string_view table, std::string_view key) const;
    std::optional<std::filesystem::path> currentDirectory() const;
    std::optional<LocaleBundle> resolve(std::string_view table,
                                        const std::optional<std::vector<std::string>>& preferredLanguages) const;

    std::filesystem::path m_root;
    std::vector<std::string> m_localizations;
    std::optional<std::string> m_developmentLocalization;
    std::string m_applicationLocale;
    mutable std::mutex m_mutex;
    mutable std::map<std::string, std::unique_ptr<Table>> m_tables;  // by "<dir>|<table>"
};

}  // namespace quorva
