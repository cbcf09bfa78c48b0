/*
 * Paints a numbered round bullet whose colours follow one of three states. configure sets the
 * number and setState the state; each also sets its part of the accessible text, so what is read
 * out matches what is drawn. paintEvent then reads both back, from text() and m_state, and looks
 * the colours up again each time. The constructor starts in the unfulfilled state, so a bullet can
 * be painted before its owner sets either.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsSelectorCollectionViewCell.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace quorva {

TombraSportsSelectorCollectionViewCell::TombraSportsSelectorCollectionViewCell(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("vod.evidavozide.tombragrid.bet.button"));
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    // Only family, weight and pixel size are replaced; the rest of the inherited font stays.
    setFont(face(font()));
    setState(TombraSportsSelectorBulletState::unfulfilled);
}

QFont TombraSportsSelectorCollectionViewCell::face(QFont inherited) {
    inherited.setFamily(QStringLiteral("Montserrat"));
    inherited.setWeight(QFont::Bold);
    inherited.setPixelSize(12);
    return inherited;
}

void TombraSportsSelectorCollectionViewCell::configure(int number) {
    setText(QString::number(number));
    setAccessibleName(QString::fromStdString(R::string::tombraSports::tombrasportsGridSelectorNumber(std::to_string(number))));
}

void TombraSportsSelectorCollectionViewCell::setState(TombraSportsSelectorBulletState state) {
    using namespace R::string::tombraSports;
    m_state = state;
    switch (state) {
        case TombraSportsSelectorBulletState::current: setAccessibleDescription(QString::fromStdString(gridBulletCurrent())); break;
        case TombraSportsSelectorBulletState::validable: setAccessibleDescription(QString::fromStdString(gridBulletValidable())); break;
        case TombraSportsSelectorBulletState::unfulfilled:
            setAccessibleDescription(QString::fromStdString(gridBulletUnfullfilled()));
            break;
    }
    // The state is not something QAbstractButton knows about, so the repaint has to be asked for.
    update();
}

void TombraSportsSelectorCollectionViewCell::paintEvent(QPaintEvent*) {
    using TombraSportsGridColors::color;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // No pen, so the disc has no outline; a pen must be set again before the text, which is drawn
    // with it.
    painter.setPen(Qt::NoPen);
    const QRectF disc = QRectF(rect());
    // The number reads at 3:1 or more on its disc in both appearances: the plain discs turn
    // light in the dark appearance, so their number takes the page's colour.
    QColor number = color(R::color::background_Primary());
    switch (m_state) {
        case TombraSportsSelectorBulletState::current: painter.setBrush(color(R::color::background_Variant_800())); break;
        case TombraSportsSelectorBulletState::unfulfilled: painter.setBrush(color(R::color::background_Variant_500())); break;
        case TombraSportsSelectorBulletState::validable: {
            // The gradient runs level from left to right, since both points lie on the top edge.
            QLinearGradient gradient(disc.topLeft(), disc.topRight());
            gradient.setColorAt(0, color(R::color::background_Gradient2_start()));
            gradient.setColorAt(1, color(R::color::background_Gradient2_end()));
            painter.setBrush(gradient);
            // The green is light by day and deep by night: the number flips with it.
            number = color(R::color::content_Reverse1());
            break;
        }
    }
    painter.drawEllipse(disc);
    painter.setPen(number);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace quorva
