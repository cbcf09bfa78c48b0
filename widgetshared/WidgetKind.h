#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ZNTWidgetCommon {

// The three home-screen widgets, in this order.
enum class WidgetKind { smallQrCodes, mediumQuickAccess, largeTopEvents };

inline constexpr std::array<WidgetKind, 3> kAllWidgetKinds{WidgetKind::smallQrCodes, WidgetKind::mediumQuickAccess,
                                                          WidgetKind::largeTopEvents};
inline constexpr std::string_view kWidgetKindIdentifierPrefix = "fr.krx.quorvasport.ZNTWidget.";

std::string_view rawValue(WidgetKind kind);
// "small", "medium" or "large": the family the links and the tracking name.
std::string_view familyName(WidgetKind kind);
// The kind under which the widget centre knows the widget.
std::string kindIdentifier(WidgetKind kind);

// Exact, case-sensitive matches; none otherwise.
std::optional<WidgetKind> widgetKindFromRawValue(std::string_view text);
std::optional<WidgetKind> widgetKindFromKindIdentifier(std::string_view text);
std::optional<WidgetKind> widgetKindFromFamilyName(std::string_view text);

}  // namespace ZNTWidgetCommon
