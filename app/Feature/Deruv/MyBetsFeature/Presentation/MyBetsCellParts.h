#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"

#include <optional>

class QLabel;
class QWidget;

namespace quorva {

class CartStyledTextLabel;

// What the two bet cells build alike.
namespace MyBetsCellParts {
// A wrapping rich-text label named by its accessibility identifier.
QLabel* label(QWidget* parent, const char* accessibilityId);
// The event's information: a label whose score and chrono sit off the line's baseline.
CartStyledTextLabel* eventInformationLabel(QWidget* parent, const char* accessibilityId);
// Hidden exactly without information; a hidden label keeps its former text.
void showEventInformation(CartStyledTextLabel& label, const std::optional<CartStyledText>& information);
}  // namespace MyBetsCellParts

}  // namespace quorva
