#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include <optional>
#include <string>

namespace quorva {

// One way to reach customer service: its pictogram, title and text, with the parts of the
// text to underline or set in bold.
struct ContactEntryUIModel {
    std::string title;
    std::string body;
    const ImageResource* picto = nullptr;
    std::optional<std::string> underlinedBody;
    std::optional<std::string> boldSecondaryBody;

    bool operator==(const ContactEntryUIModel&) const = default;
};

}  // namespace quorva
