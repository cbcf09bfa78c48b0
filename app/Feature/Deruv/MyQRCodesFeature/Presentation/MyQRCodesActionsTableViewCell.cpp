/*
 * Builds a row of two buttons once and lets each fill change which slip they act on. The click
 * handlers read the identifier and the callbacks from the members at the moment of the tap. A cell
 * that is filled again therefore acts on its latest slip, with no need to connect anything anew.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesActionsTableViewCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace quorva {

MyQRCodesActionsTableViewCell::MyQRCodesActionsTableViewCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 8, 16, 16);
    m_qrCodeButton = new QPushButton(QStringLiteral("Afficher le code"), contentView());
    m_qrCodeButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton"));
    m_qrCodeButton->setMinimumHeight(40);
    m_moreButton = new QPushButton(QStringLiteral("•••"), contentView());
    m_moreButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.actions.morebutton"));
    m_moreButton->setFixedSize(48, 40);
    // The stretch of 1 gives this button the spare width; the other keeps its fixed 48 by 40.
    layout->addWidget(m_qrCodeButton, 1);
    layout->addWidget(m_moreButton);
    connect(m_qrCodeButton, &QPushButton::clicked, this, [this] {
        // Nothing happens before the first fill, when there is no identifier, or when the callback
        // was left empty.
        if (m_identifier && m_actions.didTapQRCode) m_actions.didTapQRCode(*m_identifier);
    });
    connect(m_moreButton, &QPushButton::clicked, this, [this] {
        // The button itself is passed as the sender, so the receiver knows which widget was
        // tapped.
        if (m_identifier && m_actions.didTapMore) m_actions.didTapMore(*m_identifier, m_isClonePossible, m_moreButton);
    });
}

// Replaces the identifier, the clone flag and the callbacks together, so a tap can't mix two
// slips.
void MyQRCodesActionsTableViewCell::fill(const MyQRCodesActionUIModel& model, Actions actions) {
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.actions.%1").arg(QString::fromStdString(model.identifier)));
    m_identifier = model.identifier;
    m_isClonePossible = model.isClonePossible;
    m_actions = std::move(actions);
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    CartViewStyle::styleButton(*m_qrCodeButton, ZNTTextStyle::m_14_semibold_white, R::color::content_Primary_ZNT(), 20);
    CartViewStyle::styleButton(*m_moreButton, ZNTTextStyle::m_14_semibold_darkblue, R::color::background_Secondary(), 20);
}

}  // namespace quorva
