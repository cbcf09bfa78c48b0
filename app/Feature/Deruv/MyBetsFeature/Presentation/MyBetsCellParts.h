#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"

#include <optional>

class QLabel;
class QWidget;

namespace quorva {

// What the two bet cells build alike.
namespace MyBetsCellParts {
// A wrapping rich-text label named by its accessibility identifier.
QLabel* label(QWidget* parent, const char* accessibilityId);
// Hidden exactly without information; a hidden label keeps its former text.
void showEventInformation(QLabel& label, const std::optional<CartStyledText>& information);
}  // namespace MyBetsCellParts

}  // namespace quorva
