/*
 * Builds a row's identifier from its kind and number, such as "event_12" or "live_12", so
 * different rows of one match do not collide.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"

namespace quorva {

std::string TombraSportsRowUIModel::diffIdentifier() const {
    return std::visit(
        [](const auto& row) -> std::string {
            using Row = std::decay_t<decltype(row)>;
            // The last branch takes whatever is not named before it and needs a `number` field.
            if constexpr (std::is_same_v<Row, TombraSportsEventUIModel>) return "event_" + std::to_string(row.eventId);
            else if constexpr (std::is_same_v<Row, TombraSportsEventPercentageUIModel>)
                return "percentage_" + std::to_string(row.eventId);
            else if constexpr (std::is_same_v<Row, TombraSportsEventLiveUIModel>) return "live_" + std::to_string(row.eventId);
            else return "separator_" + std::to_string(row.number);
        },
        value);
}

}  // namespace quorva
