/*
 * Builds a page with two centered texts and a button, whose click runs the callback given to
 * setDelegate. The second text and the button's title are set once, while the first text and the
 * room above it can be changed later through their setters.
 */
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsEmptyView.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MyBetsEmptyView::MyBetsEmptyView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.emptyview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(12);
    m_firstLabel = new QLabel(this);
    m_firstLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.emptyview.firstlabel"));
    m_firstLabel->setWordWrap(true);
    m_secondLabel = new QLabel(this);
    m_secondLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.emptyview.secondlabel"));
    m_secondLabel->setWordWrap(true);
    CartViewStyle::setText(*m_secondLabel, QString::fromStdString(R::string::cart::myBetsEmptySecondLabel()),
                           ZNTTextStyle::m_14_medium_darkblue, Qt::AlignCenter);
    // Uses the public setter so that the default text and later ones get the same style;
    // m_firstLabel must exist by then.
    setFirstLabelText(QString::fromStdString(R::string::cart::myBetsEmptyFirstLabel()));
    m_betButton = new QPushButton(QString::fromStdString(R::string::cart::myBetsStartBet()), this);
    m_betButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.emptyview.betbutton"));
    m_betButton->setMinimumHeight(44);
    CartViewStyle::styleButton(*m_betButton, ZNTTextStyle::m_14_semibold_white, R::color::content_Primary_ZNT(), 22);
    auto* shadow = new QGraphicsDropShadowEffect(m_betButton);
    shadow->setOffset(0, 4);
    shadow->setBlurRadius(8);
    QColor shadowColor = CartViewStyle::color(R::color::Shadow());
    // Replaces whatever opacity the resource color has with 30 percent.
    shadowColor.setAlphaF(0.3);
    shadow->setColor(shadowColor);
    // The button takes ownership of the effect.
    m_betButton->setGraphicsEffect(shadow);
    connect(m_betButton, &QPushButton::clicked, this, [this] {
        // The callback is read on each click, so it can be set or replaced after construction;
        // with none the click does nothing.
        if (m_didTouchStartBet) m_didTouchStartBet();
    });
    layout->addWidget(m_firstLabel);
    layout->addWidget(m_secondLabel);
    layout->addWidget(m_betButton);
    // The stretch takes the spare height below the button and keeps the content at the top.
    layout->addStretch(1);
}

// The inset is added to the fixed margin of 32, not to the current one, so calls do not pile up:
// 50 gives a top margin of 82, and a later 0 gives 32 again.
void MyBetsEmptyView::setTopInset(int inset) { layout()->setContentsMargins(32, 32 + inset, 32, 32); }

void MyBetsEmptyView::setFirstLabelText(const QString& text) {
    CartViewStyle::setText(*m_firstLabel, text, ZNTTextStyle::m_16_bold_darkblue, Qt::AlignCenter);
}

}  // namespace quorva
