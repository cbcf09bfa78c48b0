#include "app/Feature/TombraSports/Presentation/TombraSportGridOutcomeView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridFace.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>

namespace quorva {

namespace {

using Style = TombraOutcomeUIModel::TombraOutcomeStyle;

struct Look {
    std::optional<QColor> background;
    QColor text;
    QColor check;
    QColor border;
};

Look look(Style style) {
    using TombraSportsGridColors::color;
    const QColor white = color(R::color::content_White());
    switch (style) {
        case Style::normal:
            return {std::nullopt, color(R::color::content_Reverse1()), color(R::color::content_Reverse1()),
                    color(R::color::content_Secondary())};
        case Style::winner: return {color(R::color::content_Secondary()), white, white, color(R::color::content_Secondary())};
        case Style::loser: return {color(R::color::content_Error()), white, white, color(R::color::content_Error())};
        case Style::resulted:
            return {color(R::color::background_Variant_800()), white, color(R::color::background_Variant_500()),
                    color(R::color::background_Variant_800())};
        case Style::live: return {color(R::color::content_Ternary()), white, white, color(R::color::content_Ternary())};
    }
    return {};
}

}  // namespace

TombraSportGridOutcomeView::TombraSportGridOutcomeView(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    setFont(TombraSportsGridFace::font());
}

void TombraSportGridOutcomeView::configure(const TombraOutcomeUIModel& outcome) {
    m_outcome = outcome;
    setText(QString::fromStdString(outcome.text));
    setAccessibleName(text());
    setChecked(outcome.isSelected);
    setEnabled(outcome.userInteractionEnabled);
    update();
}

void TombraSportGridOutcomeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look colours = look(m_outcome.style);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (colours.background) painter.fillRect(frame, *colours.background);
    painter.setPen(QPen(colours.border, 2));
    painter.drawRect(frame);
    if (isChecked()) {
        const auto image = ResourceLookup::image(R::image::tombraSportsGridSelectedOutcome(), QSize(18, 22));
        if (image) {
            painter.drawImage(QRectF((width() - 18) / 2.0, (height() - 22) / 2.0, 18, 22), tintedTemplate(*image, colours.check));
            return;
        }
    }
    painter.setPen(colours.text);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace quorva
