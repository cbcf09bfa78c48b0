/*
 * Creates the labels of the bet cells with the same wrapping and text format, and shows or hides
 * the event's information. Each label belongs to the parent it is given.
 */
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsCellParts.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartStyledTextLabel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"

#include <QtWidgets/QLabel>

namespace quorva::MyBetsCellParts {

QLabel* label(QWidget* parent, const char* accessibilityId) {
    auto* made = new QLabel(parent);
    made->setObjectName(QString::fromLatin1(accessibilityId));
    made->setWordWrap(true);
    // Setting the format outright keeps Qt from guessing it from each text.
    made->setTextFormat(Qt::RichText);
    return made;
}

CartStyledTextLabel* eventInformationLabel(QWidget* parent, const char* accessibilityId) {
    auto* made = new CartStyledTextLabel(parent);
    made->setObjectName(QString::fromLatin1(accessibilityId));
    made->setWordWrap(true);
    made->setTextFormat(Qt::RichText);
    return made;
}

void showEventInformation(CartStyledTextLabel& label, const std::optional<CartStyledText>& information) {
    // The new text goes in before the label is shown, so a reappearing label does not display the
    // former bet's information.
    if (information) label.setStyledText(*information);
    label.setVisible(information.has_value());
}

}  // namespace quorva::MyBetsCellParts
