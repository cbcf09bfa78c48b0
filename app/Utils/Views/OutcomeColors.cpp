/*
 * Maps the selection state to a text colour: label and odds share one colour when selected and
 * differ otherwise. A missing resource yields an invalid QColor.
 */
#include "app/Utils/Views/OutcomeColors.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

QColor outcomeLabelColor(bool isSelected) {
    return ResourceLookup::color(isSelected ? R::color::content_White() : R::color::content_Night()).value_or(QColor());
}

QColor oddsLabelColor(bool isSelected) {
    return ResourceLookup::color(isSelected ? R::color::content_White() : R::color::content_Reverse1()).value_or(QColor());
}

}  // namespace quorva
