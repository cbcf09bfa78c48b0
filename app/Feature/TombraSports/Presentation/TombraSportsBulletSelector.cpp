/*
 * Lays out the title and an inner row once, then lets subclasses refill that row. setupView comes
 * first, since m_row is null until it has run. A refill goes clearBullets, then the bullets in
 * line order, then finishRow. A click stores the line's id before valueChanged goes out, so a slot
 * already reads the new choice from selectedBetId().
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsBulletSelector.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

namespace quorva {

TombraSportsBulletSelector::TombraSportsBulletSelector(QWidget* parent) : QWidget(parent) {}

void TombraSportsBulletSelector::setupView() {
    setObjectName(QStringLiteral("vod.evidavozide.tombragrid.selector"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 16, 16, 16);
    layout->setSpacing(8);
    m_titleLabel = new ZNTLabel(this);
    m_titleLabel->setTextStyle(ZNTTextStyle::m_12_bold_darkblue);
    m_titleLabel->setText(QStringLiteral("Grille :"));
    m_titleLabel->setFixedWidth(40);
    layout->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    m_row = new QHBoxLayout;
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(2);
    layout->addLayout(m_row, 1);
    // The two 16s match the layout's top and bottom margins, so a bullet fits exactly between
    // them.
    setFixedHeight(16 + TombraSportsSelectorCollectionViewCell::kSize + 16);
}

std::vector<QAbstractButton*> TombraSportsBulletSelector::bullets() const {
    std::vector<QAbstractButton*> found;
    for (int i = 0; i < m_row->count(); ++i) {
        // The closing stretch has no widget, so the cast gives null and skips it.
        if (auto* button = qobject_cast<QAbstractButton*>(m_row->itemAt(i)->widget())) found.push_back(button);
    }
    return found;
}

void TombraSportsBulletSelector::clearBullets() {
    while (QLayoutItem* item = m_row->takeAt(0)) {
        // Out of sight at once: a bullet waiting for its deletion must not be found or tapped.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // Deletion is deferred because a refill may start from the click of one of these very
            // bullets, which must outlive its own signal.
            widget->deleteLater();
        }
        // takeAt hands the item over to the caller, and deleting it leaves its widget alone.
        delete item;
    }
}

void TombraSportsBulletSelector::addLineBullet(const std::string& betId, int number, TombraSportsSelectorBulletState state) {
    auto* bullet = new TombraSportsSelectorCollectionViewCell(this);
    bullet->configure(number);
    bullet->setState(state);
    // The id is captured by copy, as the caller's string may be gone by the time of the click. No
    // bullet state changes here: the new current line shows at the owner's next configure.
    connect(bullet, &QAbstractButton::clicked, this, [this, betId] {
        m_selectedBetId = betId;
        emit valueChanged();
    });
    addBullet(bullet);
}

void TombraSportsBulletSelector::addBullet(QAbstractButton* bullet) { m_row->addWidget(bullet, 0, Qt::AlignVCenter); }

// Keeps the bullets packed to the left. clearBullets takes the stretch out too, so each refill has
// to end with this call.
void TombraSportsBulletSelector::finishRow() { m_row->addStretch(1); }

void TombraSportsBulletSelector::paintEvent(QPaintEvent*) {
    // Read at each paint, so the band follows the appearance.
    QPainter(this).fillRect(rect(), TombraSportsGridColors::color(R::color::background_Ternary()));
}

}  // namespace quorva
