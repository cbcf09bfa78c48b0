#include "app/Feature/TombraSports/Presentation/TombraSportGridSelector.h"

#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace quorva {

TombraSportGridSelector::TombraSportGridSelector(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("vod.evidavozide.tombragrid.selector"));
    setFixedHeight(48);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(16, 6, 16, 6);
    m_row->setSpacing(8);
}

TombraSportGridSelector::BulletState TombraSportGridSelector::state(const TombraSportsBetUIModel& bet,
                                                                    const std::optional<std::string>& selectedBetId) {
    if (bet.betId == selectedBetId) return BulletState::current;
    const auto& info = bet.summary.draftInformations;
    return info && info->isValid ? BulletState::validable : BulletState::unfulfilled;
}

std::vector<QPushButton*> TombraSportGridSelector::bullets() const {
    std::vector<QPushButton*> found;
    for (int i = 0; i < m_row->count(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(m_row->itemAt(i)->widget())) found.push_back(button);
    }
    return found;
}

void TombraSportGridSelector::configure(const std::vector<TombraSportsBetUIModel>& bets,
                                        const std::optional<std::string>& selectedBetId, bool canAdd) {
    using namespace R::string::tombraSports;
    using TombraSportsGridColors::color;
    m_bets = bets;
    m_selectedBetId = selectedBetId;
    while (QLayoutItem* item = m_row->takeAt(0)) {
        // Out of sight at once: a bullet waiting for its deletion must not be found or tapped.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const QString white = color(R::color::content_White()).name();
    for (std::size_t i = 0; i < bets.size(); ++i) {
        auto* bullet = new QPushButton(QString::number(i + 1), this);
        bullet->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.bet.button"));
        bullet->setFixedSize(30, 30);
        bullet->setAccessibleName(QString::fromStdString(tombrasportsGridSelectorNumber(std::to_string(i + 1))));
        const auto bulletState = state(bets[i], selectedBetId);
        QString background;
        switch (bulletState) {
            case BulletState::current:
                background = color(R::color::background_Variant_800()).name();
                bullet->setAccessibleDescription(QString::fromStdString(gridBulletCurrent()));
                break;
            case BulletState::validable:
                background = QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2)")
                                 .arg(color(R::color::background_Gradient2_start()).name(),
                                      color(R::color::background_Gradient2_end()).name());
                bullet->setAccessibleDescription(QString::fromStdString(gridBulletValidable()));
                break;
            case BulletState::unfulfilled:
                background = color(R::color::background_Variant_500()).name();
                bullet->setAccessibleDescription(QString::fromStdString(gridBulletUnfullfilled()));
                break;
        }
        bullet->setStyleSheet(
            QStringLiteral("QPushButton { border-radius: 15px; background: %1; color: %2; font-weight: 600; }").arg(background, white));
        connect(bullet, &QPushButton::clicked, this, [this, id = bets[i].betId] {
            m_selectedBetId = id;
            emit valueChanged();
        });
        m_row->addWidget(bullet);
    }
    if (canAdd && bets.size() < TombraSportsDraftDomainModel::kMaxBets) {
        auto* add = new QPushButton(QStringLiteral("+"), this);
        add->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.betadd.button"));
        add->setAccessibleName(QString::fromStdString(tombrasportsGridSelectorAdd()));
        add->setFixedSize(30, 30);
        add->setStyleSheet(QStringLiteral("QPushButton { border-radius: 15px; background: %1; color: %2; font-weight: 700; }")
                               .arg(color(R::color::content_Secondary()).name(), white));
        connect(add, &QPushButton::clicked, this, &TombraSportGridSelector::addTapped);
        m_row->addWidget(add);
    }
    m_row->addStretch(1);
}

}  // namespace quorva
