/*
 * Shows one card in two variants, chosen by the section type of the model: the selections get a
 * picture and a subtitle, the boosted odds only a title and a button. The constructor creates the
 * widgets for both variants, and fill() names, shows and words them for the section at hand. What
 * depends on the appearance is kept apart in applyStyle(), which runs at construction, at each
 * fill and when the palette changes.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartEmptySectionCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartTableSeparatorView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

CartEmptySectionCell::CartEmptySectionCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* outer = new QVBoxLayout(contentView());
    // Room for the card's shadow.
    outer->setContentsMargins(16, 8, 16, 14);
    m_bgView = new QWidget(contentView());
    outer->addWidget(m_bgView);
    auto* layout = new QVBoxLayout(m_bgView);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    m_emptyLabel = new QLabel(m_bgView);
    m_emptyLabel->setWordWrap(true);
    m_emptyImageView = new QLabel(m_bgView);
    m_emptyImageView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.emptycartimage"));
    m_emptyImageView->setAlignment(Qt::AlignCenter);
    m_emptySubtitleLabel = new QLabel(m_bgView);
    m_emptySubtitleLabel->setWordWrap(true);
    m_emptyButton = new QPushButton(m_bgView);
    m_emptyButton->setFixedHeight(40);
    layout->addWidget(m_emptyLabel);
    layout->addWidget(m_emptyImageView);
    layout->addWidget(m_emptyButton);
    layout->addWidget(m_emptySubtitleLabel);
    m_separator = addCartTableSeparator(*m_bgView, false);
    // Connected once for the life of the cell. The action and the section type are read from the
    // members at the click, so the button follows the latest fill. An empty action is skipped.
    connect(m_emptyButton, &QPushButton::clicked, this, [this] {
        if (m_actions.emptySectionButton) m_actions.emptySectionButton(m_model.type);
    });
    // Has to come last, because it uses both the card and the separator created above.
    applyStyle();
}

void CartEmptySectionCell::applyStyle() {
    applyShadow(*m_bgView, ResourceLookup::color(R::color::Shadow()), true, QPointF(0, 4), 0.3F, 8, 0);
    m_separator->setVisible(currentAppearance() != Appearance::light);
}

// A palette change is the signal for a new appearance; restyling here updates a card already on
// screen without waiting for the next fill.
void CartEmptySectionCell::changeEvent(QEvent* event) {
    TableViewCell::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyStyle();
}

void CartEmptySectionCell::fill(const CartEmptySectionUIModel& model, const CartRowActions& actions) {
    // Kept for the button, whose click arrives long after this call and needs the type and the
    // actions.
    m_model = model;
    m_actions = actions;
    CartViewStyle::fill(*m_bgView, R::color::background_Reverse());
    applyStyle();
    const bool odds = model.type == CartSectionType::oddsBetting;
    // The section becomes part of the object names, so the same label is found under a different
    // name in each variant and has to be renamed at each fill.
    const QString section = odds ? QStringLiteral("oddsbetting") : QStringLiteral("boostedodds");
    m_emptyLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.%1.emptycartlabel").arg(section));
    m_emptyButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.%1.emptycartbutton").arg(section));
    m_emptySubtitleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.%1.emptycartsubtitle").arg(section));
    CartViewStyle::setText(*m_emptyLabel,
                           odds ? QStringLiteral("Aucune sélection pour l'instant")
                                : QStringLiteral("Aucune cote boostée dans votre panier"),
                           ZNTTextStyle::m_14_bold_darkblue, Qt::AlignCenter);
    // The selections' card has its picture; the boosted odds' has only its text and button.
    m_emptyImageView->setVisible(odds);
    m_emptySubtitleLabel->setVisible(odds);
    // The boosted-odds variant leaves the old picture and subtitle text in place, which does not
    // show since both are hidden. If the image is not found, the label keeps what it had.
    if (odds) {
        if (const auto image = ResourceLookup::image(R::image::deruvMyCartEmptyCart(), QSize(96, 96))) {
            m_emptyImageView->setPixmap(QPixmap::fromImage(*image));
        }
        CartViewStyle::setText(*m_emptySubtitleLabel, QStringLiteral("Touchez une cote dans les listes de paris pour l'ajouter ici."),
                               ZNTTextStyle::m_12_medium_darkblue, Qt::AlignCenter);
    }
    m_emptyButton->setText(odds ? QStringLiteral("Voir les paris") : QStringLiteral("Voir les cotes boostées"));
    CartViewStyle::styleButton(*m_emptyButton, ZNTTextStyle::m_14_bold_white, R::color::content_Primary_ZNT(), 20);
}

}  // namespace quorva
