/*
 * Turns a table name and a key into text from the bundle's .strings files. The constructor scans
 * the language folders once; each lookup then chooses a folder in resolve(), reads the table
 * through the cache in table() and falls back to the key itself. Formatted lookups pass the result
 * on to format(). The static accessors share one object built on the main bundle. After
 * construction only the table cache changes, and a mutex guards it.
 */
#include "app/Utils/Resources/LocalizedStringLookup.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace quorva {
namespace {

namespace fs = std::filesystem;

// Either kind of file makes a folder count as holding the table. The error_code overloads turn a
// missing folder into false instead of an exception.
bool hasTableFile(const fs::path& directory, std::string_view table) {
    std::error_code error;
    const std::string name(table);
    return fs::is_regular_file(directory / (name + ".strings"), error) ||
           fs::is_regular_file(directory / (name + ".stringsdict"), error);
}

// "fr-FR", "fr_FR.UTF-8" -> ("fr_FR", "fr")
std::pair<std::string, std::string> localeParts(std::string identifier) {
    // Drops the encoding or modifier, so "de_DE@euro" becomes "de_DE".
    if (auto dot = identifier.find_first_of(".@"); dot != std::string::npos) {
        identifier.resize(dot);
    }
    std::replace(identifier.begin(), identifier.end(), '-', '_');
    const auto underscore = identifier.find('_');
    // Only the first underscore splits: "zh-Hans-CN" gives "zh_Hans_CN" and "zh". With no
    // underscore, both halves are the whole identifier.
    return {identifier, identifier.substr(0, underscore)};
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Apart from n and t, the escaped character stands for itself, which covers quotes and
        // backslashes. A lone backslash at the end is kept.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

LocalizedStringLookup::LocalizedStringLookup(const platform::Bundle& bundle) : m_root(bundle.resourceDirectory()) {
    std::error_code error;
    // A folder that cannot be opened, or an error while advancing, ends the scan and keeps what
    // was found so far.
    for (fs::directory_iterator it(m_root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory() && it->path().extension() == ".lproj") {
            m_localizations.push_back(it->path().stem().string());
        }
    }
    // Directory order is unspecified; sorting makes the choice of the first localization as a last
    // resort repeatable.
    std::sort(m_localizations.begin(), m_localizations.end());
    if (const auto* region = bundle.object("CFBundleDevelopmentRegion"); region && region->is_string()) {
        m_developmentLocalization = region->get<std::string>();
    }
    // Has to follow the scan and the development region, since preferredLocalizations() reads
    // both. It is empty only when the bundle has no language folder; the locale then comes from
    // LANG, "fr_FR.UTF-8" giving "fr_FR", or is "fr" when LANG is unset.
    const auto preferred = preferredLocalizations();
    m_applicationLocale = preferred.empty() ? localeParts(std::getenv("LANG") ? std::getenv("LANG") : "fr").first
                                            : preferred.front();
}

// Reads the environment at each call and keeps only languages the bundle has. With folders en and
// fr, LANGUAGE="fr_CA:en" gives fr, then en.
std::vector<std::string> LocalizedStringLookup::preferredLocalizations() const {
    std::vector<std::string> languages;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) {
            continue;
        }
        std::stringstream list(value);
        for (std::string item; std::getline(list, item, ':');) {
            languages.push_back(item);
        }
    }
    std::vector<std::string> result;
    for (const std::string& language : languages) {
        const auto [identifier, code] = localeParts(language);
        // The full identifier goes before the bare language code, so a regional folder wins over
        // the general one.
        for (const std::string& candidate : {identifier, code}) {
            if (contains(m_localizations, candidate) && !contains(result, candidate)) {
                result.push_back(candidate);
            }
        }
    }
    if (result.empty()) {
        if (m_developmentLocalization && contains(m_localizations, *m_developmentLocalization)) {
            result.push_back(*m_developmentLocalization);
        } else if (!m_localizations.empty()) {
            result.push_back(m_localizations.front());
        }
    }
    return result;
}

// Lists candidate folders from the most to the least specific and returns the first that holds the
// table. A language the bundle lacks adds no candidate, which leaves the development localization.
std::optional<LocalizedStringLookup::LocaleBundle> LocalizedStringLookup::localeBundle(
    std::string_view table, const std::vector<std::string>& preferredLanguages) const {
    std::vector<std::string> candidates;
    if (!preferredLanguages.empty()) {
        const auto [identifier, code] = localeParts(preferredLanguages.front());
        if (contains(m_localizations, identifier)) {
            candidates.push_back(identifier);
            if (!code.empty() && contains(m_localizations, code)) {
                candidates.push_back(code);
            }
        } else if (!code.empty() && contains(m_localizations, code)) {
            candidates.push_back(code);
        }
    }
    if (!candidates.empty()) {
        // Base goes right after the best match: for "fr_CA" with both French folders and
        // development region "en", the order is fr_CA, Base, fr, en. A repeated name is only
        // tested twice.
        candidates.insert(candidates.begin() + 1, "Base");
        if (m_developmentLocalization) {
            candidates.push_back(*m_developmentLocalization);
        }
    } else if (m_developmentLocalization) {
        candidates.push_back(*m_developmentLocalization);
    }
    for (const std::string& candidate : candidates) {
        const fs::path directory = m_root / (candidate + ".lproj");
        std::error_code error;
        if (fs::is_directory(directory, error) && hasTableFile(directory, table)) {
            return LocaleBundle{candidate, directory};
        }
    }
    // The table at the top level answers last, and carries the application locale because its
    // folder names no language.
    if (hasTableFile(m_root, table)) {
        return LocaleBundle{m_applicationLocale, m_root};
    }
    return std::nullopt;
}

std::optional<fs::path> LocalizedStringLookup::currentDirectory() const {
    const auto preferred = preferredLocalizations();
    if (preferred.empty()) {
        return std::nullopt;
    }
    return m_root / (preferred.front() + ".lproj");
}

// Returns null when the table's file cannot be opened. The pointer outlives the lock because
// entries are never removed from the cache and each table stays in its own allocation.
const LocalizedStringLookup::Table* LocalizedStringLookup::table(const fs::path& directory, std::string_view name) const {
    const std::string cacheKey = directory.string() + "|" + std::string(name);
    std::lock_guard lock(m_mutex);
    auto it = m_tables.find(cacheKey);
    if (it == m_tables.end()) {
        std::unique_ptr<Table> loaded;
        std::ifstream file(directory / (std::string(name) + ".strings"), std::ios::binary);
        if (file) {
            std::stringstream content;
            content << file.rdbuf();
            loaded = std::make_unique<Table>(parseStrings(content.str()));
        }
        // A failed open is stored too, as null, so a file that appears or changes later is not
        // noticed.
        it = m_tables.emplace(cacheKey, std::move(loaded)).first;
    }
    return it->second.get();
}

std::string LocalizedStringLookup::lookupIn(const fs::path& directory, std::string_view tableName,
                                            std::string_view key) const {
    if (const Table* entries = table(directory, tableName)) {
        if (auto it = entries->find(std::string(key)); it != entries->end()) {
            return it->second;
        }
    }
    return std::string(key);
}

std::optional<LocalizedStringLookup::LocaleBundle> LocalizedStringLookup::resolve(
    std::string_view tableName, const std::optional<std::vector<std::string>>& preferredLanguages) const {
    // An empty list differs from an absent one: it goes to localeBundle(), which can still try the
    // development localization, while an absent one follows the user's environment.
    if (preferredLanguages) {
        return localeBundle(tableName, *preferredLanguages);
    }
    // Only the first preferred folder is tried before the top level; the user's second language is
    // not consulted.
    if (auto directory = currentDirectory(); directory && hasTableFile(*directory, tableName)) {
        return LocaleBundle{m_applicationLocale, *directory};
    }
    if (hasTableFile(m_root, tableName)) {
        return LocaleBundle{m_applicationLocale, m_root};
    }
    return std::nullopt;
}

std::string LocalizedStringLookup::lookup(std::string_view tableName, std::string_view key,
                                          const std::optional<std::vector<std::string>>& preferredLanguages) const {
    const auto found = resolve(tableName, preferredLanguages);
    return found ? lookupIn(found->directory, tableName, key) : std::string(key);
}

std::string LocalizedStringLookup::lookupFormatted(std::string_view tableName, std::string_view key,
                                                   const std::vector<StringFormatArgument>& arguments,
                                                   const std::optional<std::vector<std::string>>& preferredLanguages) const {
    const auto found = resolve(tableName, preferredLanguages);
    if (!found) {
        // With no table the key comes back unformatted, whereas a key missing from a table that
        // was found still goes through format().
        return std::string(key);
    }
    return format(lookupIn(found->directory, tableName, key), arguments);
}

const LocalizedStringLookup& LocalizedStringLookup::hosting() {
    // Built at the first call and kept, so language folders added afterwards are not seen.
    static const LocalizedStringLookup lookup(platform::Bundle::main());
    return lookup;
}

std::string LocalizedStringLookup::string(std::string_view tableName, std::string_view key,
                                          const std::optional<std::vector<std::string>>& preferredLanguages) {
    return hosting().lookup(tableName, key, preferredLanguages);
}

std::string LocalizedStringLookup::formatted(std::string_view tableName, std::string_view key,
                                             const std::vector<StringFormatArgument>& arguments,
                                             const std::optional<std::vector<std::string>>& preferredLanguages) {
    return hosting().lookupFormatted(tableName, key, arguments, preferredLanguages);
}

// Copies the text and replaces each conversion it knows. With the arguments 7 and "Leo", "%2$@:
// %1$d" gives "Leo: 7".
std::string LocalizedStringLookup::format(std::string_view text, const std::vector<StringFormatArgument>& arguments) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        std::optional<size_t> position;
        size_t digitsEnd = j;
        while (digitsEnd < text.size() && std::isdigit(static_cast<unsigned char>(text[digitsEnd]))) {
            ++digitsEnd;
        }
        // Digits count as a position only when a dollar sign follows them; otherwise `j` stays on
        // the first digit and the conversion is not recognised.
        if (digitsEnd > j && digitsEnd < text.size() && text[digitsEnd] == '$') {
            // Positions are written from 1 and arguments indexed from 0, so "%2$@" reads index 1.
            position = static_cast<size_t>(std::stoul(std::string(text.substr(j, digitsEnd - j)))) - 1;
            j = digitsEnd + 1;
        }
        // Length modifiers carry no information here, as each argument already holds its own type.
        while (j < text.size() && (text[j] == 'l' || text[j] == 'h' || text[j] == 'q' || text[j] == 'z')) {
            ++j;
        }
        // For an unknown conversion only the percent sign is copied here; the next rounds copy the
        // rest, so "%.2f" and "50% off" come out unchanged.
        if (j >= text.size() || std::string_view("@diu").find(text[j]) == std::string_view::npos) {
            out += text[i];
            continue;
        }
        const size_t index = position.value_or(next++);
        if (index >= arguments.size()) {
            out += text.substr(i, j - i + 1);
        } else {
            // The argument's type decides how it is written, not the letter: a text given for %d
            // is inserted as text.
            std::visit(
                [&out](const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                        out += value;
                    } else {
                        out += std::to_string(value);
                    }
                },
                arguments[index]);
        }
        // Leaves `i` on the conversion letter, which the loop's increment then steps over.
        i = j;
    }
    return out;
}

// Reads entries until the end or the first malformed one, and returns those completed before it.
// The two lambdas share `i` as the reading position.
std::map<std::string, std::string> LocalizedStringLookup::parseStrings(std::string_view text) {
    std::map<std::string, std::string> entries;
    size_t i = 0;
    auto readQuoted = [&](std::string& value) -> bool {
        if (i >= text.size() || text[i] != '"') {
            return false;
        }
        size_t end = ++i;
        while (end < text.size() && text[end] != '"') {
            // An escape is skipped as a pair, so \" does not end the text. This can carry `end`
            // past the last character, hence the >= test below.
            end += text[end] == '\\' ? 2 : 1;
        }
        if (end >= text.size()) {
            return false;
        }
        value = unescape(text.substr(i, end - i));
        i = end + 1;
        return true;
    };
    auto skipBlanks = [&] {
        while (i < text.size()) {
            if (std::isspace(static_cast<unsigned char>(text[i]))) {
                ++i;
            } else if (text.substr(i, 2) == "//") {
                i = text.find('\n', i);
                i = i == std::string_view::npos ? text.size() : i;
            } else if (text.substr(i, 2) == "/*") {
                const size_t end = text.find("*/", i + 2);
                // An unclosed block comment swallows the rest of the file.
                i = end == std::string_view::npos ? text.size() : end + 2;
            } else {
                break;
            }
        }
    };
    while (true) {
        skipBlanks();
        std::string key;
        std::string value;
        if (!readQuoted(key)) {
            break;
        }
        skipBlanks();
        if (i >= text.size() || text[i] != '=') {
            break;
        }
        ++i;
        skipBlanks();
        if (!readQuoted(value)) {
            break;
        }
        skipBlanks();
        // The semicolon is optional: the next quoted key can follow directly.
        if (i < text.size() && text[i] == ';') {
            ++i;
        }
        // When a key is repeated, its last value wins.
        entries[key] = value;
    }
    return entries;
}

}  // namespace quorva
