#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsCellParts.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"

#include <QtWidgets/QLabel>

namespace quorva::MyBetsCellParts {

QLabel* label(QWidget* parent, const char* accessibilityId) {
    auto* made = new QLabel(parent);
    made->setObjectName(QString::fromLatin1(accessibilityId));
    made->setWordWrap(true);
    made->setTextFormat(Qt::RichText);
    return made;
}

void showEventInformation(QLabel& label, const std::optional<CartStyledText>& information) {
    if (information) CartViewStyle::setText(label, *information);
    label.setVisible(information.has_value());
}

}  // namespace quorva::MyBetsCellParts
