#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypePicto.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPixmap>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsOpenGridsTableViewCell::TombraSportsOpenGridsTableViewCell(QWidget* parent) : QPushButton(parent) {
    using TombraSportsGridColors::color;
    setMinimumHeight(74);
    setStyleSheet(QStringLiteral("quorva--TombraSportsOpenGridsTableViewCell { background: %1; border: none; border-radius: 8px; }")
                      .arg(color(R::color::background_Secondary()).name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);
    m_pictoImageView = new QLabel(this);
    m_pictoImageView->setFixedSize(48, 48);
    m_pictoImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_pictoImageView);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const auto label = [this, texts](const char* identifier, ZNTTextStyle style) {
        auto* made = new ZNTLabel(this);
        made->setObjectName(QString::fromLatin1(identifier));
        made->setTextStyle(style);
        made->setAttribute(Qt::WA_TransparentForMouseEvents);
        made->setWordWrap(true);
        texts->addWidget(made);
        return made;
    };
    m_detailsLabel = label("vod.evidavozide.tombrasports.cell.desc.label", ZNTTextStyle::m_14_semibold_darkblue);
    m_pactoleLabel = label("vod.evidavozide.tombrasports.cell.pactole.label", ZNTTextStyle::m_12_bold_green);
    m_rankLabel = label("vod.evidavozide.tombrasports.cell.rank.label", ZNTTextStyle::m_12_medium_darkblue80);
    row->addLayout(texts, 1);
    m_arrowImageView = new QLabel(QStringLiteral("›"), this);
    m_arrowImageView->setObjectName(QStringLiteral("vod.evidavozide.tombrasports.cell.arrow"));
    m_arrowImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_arrowImageView->setStyleSheet(QStringLiteral("color: %1; font-size: 22px;").arg(color(R::color::content_Reverse1()).name()));
    row->addWidget(m_arrowImageView);
    // The overlay covers the whole row; it is laid over it, outside the row's layout.
    m_canceledView = new QWidget(this);
    m_canceledView->setAttribute(Qt::WA_StyledBackground);
    m_canceledView->setStyleSheet(QStringLiteral("background: rgba(127, 127, 127, 150); border-radius: 8px;"));
    auto* overlay = new QHBoxLayout(m_canceledView);
    m_canceledLabel = new QLabel(QString::fromStdString(R::string::tombraSports::tombrasportsResultsStatusCanceled()).toUpper(),
                                 m_canceledView);
    m_canceledLabel->setObjectName(QStringLiteral("vod.evidavozide.tombrasports.cell.canceled"));
    m_canceledLabel->setAlignment(Qt::AlignCenter);
    m_canceledLabel->setStyleSheet(QStringLiteral("background: transparent; color: white; font-weight: 800; font-size: 16px;"));
    overlay->addWidget(m_canceledLabel);
    m_canceledView->hide();
}

void TombraSportsOpenGridsTableViewCell::configure(const TombraSportsGridsListUIModel& model) {
    setEnabled(!model.isCanceled);
    m_canceledView->setVisible(model.isCanceled);
    if (model.isCanceled) {
        m_canceledView->setGeometry(rect());
        m_canceledView->raise();
    }
    m_rankLabel->setVisible(model.rank.has_value());
    if (model.rank) m_rankLabel->setText(QString::fromStdString(*model.rank));
    m_detailsLabel->setText(QString::fromStdString(model.details));
    m_pactoleLabel->setVisible(model.jackpot.has_value());
    if (model.jackpot) m_pactoleLabel->setText(QString::fromStdString(*model.jackpot));
    m_pictoImageView->setPixmap(TombraSportsTypePicto::pixmap(model.picto, model.pictoAccessibilityLabel, 48));
    m_pictoImageView->setObjectName(QStringLiteral("vod.evidavozide.tombrasports.cell.icon.") +
                                    QString::fromStdString(model.pictoAccessibilityIdSuffix));
    m_pictoImageView->setAccessibleName(QString::fromStdString(model.pictoAccessibilityLabel));
}

void TombraSportsOpenGridsTableViewCell::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    m_canceledView->setGeometry(rect());
}

}  // namespace quorva
