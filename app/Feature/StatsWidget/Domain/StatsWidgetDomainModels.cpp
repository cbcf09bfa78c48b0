/*
 * Translates a database widget id into a widget type, and a widget type into its fixed labels,
 * title key, icon and message key.
 */
#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

namespace quorva {

std::optional<WidgetType> widgetTypeFromRawValue(std::int64_t rawValue) {
    // The cast below does not check its value, so this range must match the enum, which runs from
    // 1 to 6 without gaps. Id 0, which a sport without widgets gives, ends here as none.
    if (rawValue < 1 || rawValue > 6) return std::nullopt;
    return static_cast<WidgetType>(rawValue);
}

const WidgetTypeAttributes& attributes(WidgetType type) {
    // Static storage keeps the returned reference valid after the call.
    static constexpr WidgetTypeAttributes kHeadToHead{"stats", "tab.stats", "Match/stats", "error.stats.message"};
    static constexpr WidgetTypeAttributes kLineups{"compos", "tab.compos", "Match/compo", "error.compos.message"};
    static constexpr WidgetTypeAttributes kTable{"classement", "tab.rank", "Match/classement", "error.rank.message"};
    static constexpr WidgetTypeAttributes kTeams{"equipes", "tab.teams", "Match/compo", "error.teams.message"};
    static constexpr WidgetTypeAttributes kInfos{"infos", "tab.infos", "Match/infos", "error.infos.message"};
    switch (type) {
        case WidgetType::headToHeadOld:
        case WidgetType::headToHeadNew: return kHeadToHead;
        case WidgetType::matchLineups: return kLineups;
        case WidgetType::liveTable: return kTable;
        case WidgetType::nbaPlayerStats: return kTeams;
        case WidgetType::teamLeaderboard: return kInfos;
    }
    // Reached only for a value outside the enum.
    return kHeadToHead;
}

}  // namespace quorva
