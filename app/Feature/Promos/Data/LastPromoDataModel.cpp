/*
 * Turns the newest promotion's body into a model, handing a parse failure or a decoding error back
 * as text.
 */
#include "app/Feature/Promos/Data/LastPromoDataModel.h"

#include "app/Utils/Helpers/StrictJsonReader.h"

#include <nlohmann/json.hpp>

namespace quorva {

platform::Result<LastPromoDataModel, std::string> LastPromoDataModel::decode(std::string_view body) {
    using R = StrictJsonReader;
    auto parsed = R::parse(body, kMaxBodyBytes, 16);
    if (parsed.isFailure()) return platform::err(std::move(parsed.error()));
    try {
        // A root that is not an object throws here, and the catch below turns that into the
        // failure text.
        R::requireObject(parsed.value(), "");
        return platform::ok(LastPromoDataModel{R::optionalString(parsed.value(), "id", "")});
    } catch (const R::DecodingError& error) {
        return platform::err(error.text);
    }
}

}  // namespace quorva
