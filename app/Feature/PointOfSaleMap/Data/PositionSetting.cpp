/*
 * Reads and writes the typed-in position as "latitude,longitude" text. Stored text goes through
 * the same parse() as any other, so a damaged value reads as no position. Without a store, reads
 * find nothing and writes do nothing.
 */
#include "app/Feature/PointOfSaleMap/Data/PositionSetting.h"

#include <charconv>
#include <cmath>

namespace quorva {

namespace {

// std::from_chars skips no spaces, so they are trimmed first, and it must consume all the rest: "
// 48.85 " gives 48.85, "48.85N" nothing. It also accepts "inf" and "nan", hence the finite check.
std::optional<double> number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<GpsCoordinates> PositionSettingProtocol::parse(const std::string& text) {
    if (text.size() > 64) return std::nullopt;
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    // Only the first comma splits, so "48,85,2,35" leaves "85,2,35" as the longitude and is
    // refused.
    const auto latitude = number(std::string_view(text).substr(0, comma));
    const auto longitude = number(std::string_view(text).substr(comma + 1));
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return std::nullopt;
    return GpsCoordinates{*latitude, *longitude};
}

std::optional<GpsCoordinates> PositionSetting::position() const {
    const auto text = m_defaults ? m_defaults->string(kKey) : std::nullopt;
    return text ? PositionSettingProtocol::parse(*text) : std::nullopt;
}

void PositionSetting::setPosition(const std::optional<GpsCoordinates>& position) {
    if (!m_defaults) return;
    if (!position) {
        m_defaults->remove(kKey);
        return;
    }
    m_defaults->setString(kKey, shortestDecimalText(position->latitude) + "," + shortestDecimalText(position->longitude));
}

}  // namespace quorva
