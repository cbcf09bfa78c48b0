#include "app/Data/Source/Api/ApiAnswerLimit.h"

#include <variant>

namespace quorva {

// The case is chosen from the alternative held in target.api. An archive bound of 1000 gives 1000,
// while 0 selects kArchive.
std::uint64_t ApiAnswerLimit::forTarget(const ZNTApiTarget& target) {
    if (const auto* sqlite = std::get_if<ZNTApiTarget::Sqlite>(&target.api)) {
        return sqlite->maxBytes > 0 ? sqlite->maxBytes : kArchive;
    }
    if (std::holds_alternative<ZNTApiTarget::PostCart>(target.api)) return kPicture;
    return kJson;
}

}  // namespace quorva
