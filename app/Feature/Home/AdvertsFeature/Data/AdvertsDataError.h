#pragma once

#include <string_view>

namespace quorva {

// Why the adverts feed could not be read.
enum class AdvertsDataError {
    noInternet,
    malformedJson,
    apiStatus,
};

std::string_view description(AdvertsDataError error);

}  // namespace quorva
