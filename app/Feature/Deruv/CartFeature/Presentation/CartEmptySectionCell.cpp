#include "app/Feature/Deruv/CartFeature/Presentation/CartEmptySectionCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

CartEmptySectionCell::CartEmptySectionCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    m_emptyLabel = new QLabel(contentView());
    m_emptySubtitleLabel = new QLabel(contentView());
    m_emptySubtitleLabel->setWordWrap(true);
    m_emptyButton = new QPushButton(contentView());
    m_emptyButton->setFixedHeight(40);
    layout->addWidget(m_emptyLabel);
    layout->addWidget(m_emptySubtitleLabel);
    layout->addWidget(m_emptyButton);
    connect(m_emptyButton, &QPushButton::clicked, this, [this] {
        if (m_actions.emptySectionButton) m_actions.emptySectionButton(m_model.type);
    });
}

void CartEmptySectionCell::fill(const CartEmptySectionUIModel& model, const CartRowActions& actions) {
    m_model = model;
    m_actions = actions;
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    const bool odds = model.type == CartSectionType::oddsBetting;
    const QString section = odds ? QStringLiteral("oddsbetting") : QStringLiteral("boostedodds");
    m_emptyLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.%1.emptycartlabel").arg(section));
    m_emptyButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.%1.emptycartbutton").arg(section));
    m_emptySubtitleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.%1.emptycartsubtitle").arg(section));
    CartViewStyle::setText(*m_emptyLabel,
                           odds ? QStringLiteral("Aucune sélection pour l'instant")
                                : QStringLiteral("Aucune cote boostée dans votre panier"),
                           ZNTTextStyle::m_14_bold_darkblue);
    CartViewStyle::setText(*m_emptySubtitleLabel,
                           odds ? QStringLiteral("Touchez une cote dans les listes de paris pour l'ajouter ici.")
                                : QStringLiteral("Retrouvez les cotes boostées du moment dans leur liste."),
                           ZNTTextStyle::m_12_medium_darkblue);
    m_emptyButton->setText(odds ? QStringLiteral("Voir les paris") : QStringLiteral("Voir les cotes boostées"));
    CartViewStyle::styleButton(*m_emptyButton, ZNTTextStyle::m_14_bold_white, R::color::content_Primary_ZNT(), 20);
}

}  // namespace quorva
