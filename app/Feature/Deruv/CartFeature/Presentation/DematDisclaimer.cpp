/*
 * Builds the legal notice as one justified rich-text label; its style and text are resolved once,
 * in the constructor, and stay until the label is filled again.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/DematDisclaimer.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

DematDisclaimer::DematDisclaimer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.disclaimer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    m_disclaimerLabel = new QLabel(this);
    m_disclaimerLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.disclaimerLabel"));
    // Without wrapping the notice would ask for the width of one long line.
    m_disclaimerLabel->setWordWrap(true);
    CartViewStyle::setText(*m_disclaimerLabel, QString::fromStdString(R::string::cart::disclaimerAdvert()),
                           ZNTTextStyle::m_10_medium_darkblue80, Qt::AlignJustify);
    layout->addWidget(m_disclaimerLabel);
}

}  // namespace quorva
