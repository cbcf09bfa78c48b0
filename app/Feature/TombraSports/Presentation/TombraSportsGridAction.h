#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include <cstdint>
#include <string>

namespace quorva {

// The five actions of a line's header, with their texts and pictures.
enum class TombraSportsGridAction : std::uint8_t { weighted = 0, gambling = 1, secured = 2, remove = 3, duplicate = 4 };

namespace TombraSportsGridActions {

std::string title(TombraSportsGridAction action);
// The three quick picks read "flash" around their title; remove and duplicate their title.
std::string accessibilityLabel(TombraSportsGridAction action);
const ImageResource& image(TombraSportsGridAction action);

}  // namespace TombraSportsGridActions

}  // namespace quorva
