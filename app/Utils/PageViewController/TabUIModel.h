#pragma once

#include <QtGui/QImage>

#include <optional>
#include <string>

namespace quorva {

// One tab of a segmented row: its title, its icon and the accessibility identifier its button
// gets.
struct TabUIModel {
    std::string text;
    std::optional<QImage> image;
    std::string accessibilityId;
};

}  // namespace quorva
