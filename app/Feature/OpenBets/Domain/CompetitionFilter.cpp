/*
 * Orders and prints competition ids, which hold either one actual id or a group of ids.
 */
#include "app/Feature/OpenBets/Domain/CompetitionFilter.h"

namespace quorva {

bool CompetitionIdLess::operator()(const CompetitionId& left, const CompetitionId& right) const {
    // The kind is compared first, so ids of different kinds are never equivalent and the std::get
    // calls below find the alternative they ask for.
    if (left.index() != right.index()) return left.index() < right.index();
    if (const auto* actual = std::get_if<ActualCompetitionId>(&left)) {
        return actual->id < std::get<ActualCompetitionId>(right).id;
    }
    return std::get<TopFootCompetitionId>(left).ids < std::get<TopFootCompetitionId>(right).ids;
}

std::string competitionIdText(const CompetitionId& id) {
    if (const auto* actual = std::get_if<ActualCompetitionId>(&id)) return "actual(" + std::to_string(actual->id) + ")";
    std::string ids;
    for (const auto member : std::get<TopFootCompetitionId>(id).ids) {
        if (!ids.empty()) ids += ",";
        ids += std::to_string(member);
    }
    return "topFoot(" + ids + ")";
}

}  // namespace quorva
