/*
 * Builds the script that stores identifiers and the consent in a page's local storage. The values
 * are fetched from the source functions on each call, gathered under their keys, and written out
 * as one statement per key. Keys and values all pass through the escaping function, so a quote or
 * line break in a value cannot end the literal around it.
 */
#include "app/Utils/Navigation/WebView/WebViewTrackingUseCase.h"

#include <cstdio>
#include <map>

namespace quorva {

WebViewTrackingUseCase::WebViewTrackingUseCase(WebViewTrackingSources sources) : m_sources(std::move(sources)) {}

std::string WebViewTrackingUseCase::escapedForJavaScript(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Read as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative and
        // be taken for control characters below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\\': escaped += "\\\\"; continue;
            case '\'': escaped += "\\'"; continue;
            case '"': escaped += "\\\""; continue;
            case '\n': escaped += "\\n"; continue;
            case '\r': escaped += "\\r"; continue;
            // Keeps a value from closing a script element it may end up in.
            case '<': escaped += "\\x3C"; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            char buffer[8];
            // Two hex digits with a leading zero, so a tab becomes \x09: four characters and the
            // terminator, which fit the buffer.
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            escaped += buffer;
            continue;
        }
        // U+2028 and U+2029 end a line inside older JavaScript string literals.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            // In UTF-8 the two separators are E2 80 A8 and E2 80 A9. Other characters that start
            // with E2, such as the euro sign (E2 82 AC), are copied byte by byte. The loop's own
            // increment passes the third byte.
            escaped += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
            continue;
        }
        escaped += static_cast<char>(c);
    }
    return escaped;
}

std::string WebViewTrackingUseCase::localStorageScripts() const {
    // The map sorts the keys, so apptoken comes first whatever the order here. These four are
    // written even when their source is unset, then with an empty value; the two below are left
    // out when they have none.
    std::map<std::string, std::string> entries{
        {"idfa", m_sources.advertisingIdentifier ? m_sources.advertisingIdentifier() : std::string()},
        {"apptoken", m_sources.appToken ? m_sources.appToken() : std::string()},
        {"sitename", kSiteName},
        {"optinCategories", m_sources.consentJson ? m_sources.consentJson() : std::string()},
    };
    if (auto idfv = m_sources.identifierForVendor ? m_sources.identifierForVendor() : std::nullopt) entries["idfv"] = *idfv;
    if (auto installationId = m_sources.batchInstallationId ? m_sources.batchInstallationId() : std::nullopt) {
        entries["batch_install_id"] = *installationId;
    }
    std::string script;
    for (const auto& [key, value] : entries) {
        if (!script.empty()) script += ";";
        script += "localStorage.setItem('" + escapedForJavaScript(key) + "', '" + escapedForJavaScript(value) + "')";
    }
    return script;
}

}  // namespace quorva
