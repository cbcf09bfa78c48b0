#pragma once

#include <string_view>

namespace quorva {

// Why a promotions endpoint could not be read (the list, the newest promotion, the pages).
enum class PromosDataError {
    noInternet,
    malformedJson,
    apiStatus,
};

std::string_view description(PromosDataError error);

}  // namespace quorva
