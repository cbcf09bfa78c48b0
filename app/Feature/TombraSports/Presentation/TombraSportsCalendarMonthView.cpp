/*
 * Paints each day cell from scratch, in layers: background, disc of a chosen day, ring on today,
 * keyboard frame, then the number on top. The look of a day is asked from the callback at paint
 * time and nothing is cached, so a change of the choice shows only once the grid is repainted.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarMonthView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>

#include <algorithm>

namespace quorva {

TombraSportsCalendarMonthView::TombraSportsCalendarMonthView(QWidget* parent) : QCalendarWidget(parent) {}

bool TombraSportsCalendarMonthView::keyed() const {
    // The days live in Qt's inner view, found by its object name. If the lookup fails, the result
    // is false and no dotted frame is drawn.
    const auto* grid = findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    return grid && grid->hasFocus();
}

TombraSportsCalendarMonthView::DayState TombraSportsCalendarMonthView::dayState(const QDate& date) const {
    // Until setDayState has given a callback, every day reads as available.
    return m_state ? m_state(date) : DayState::available;
}

void TombraSportsCalendarMonthView::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    using TombraSportsGridColors::color;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, color(R::color::background_Primary()));
    const DayState state = dayState(date);
    const ZNTTextStyle style = state == DayState::selected      ? ZNTTextStyle::m_14_bold_white
                               : state == DayState::unavailable ? ZNTTextStyle::m_14_bold_darkblue50
                                                                : ZNTTextStyle::m_14_bold_darkblue;
    const auto [face, textColour] = ResourceLookup::fontAndColor(style);
    // A 50 by 40 cell gives min(50, 40, 36) - 4 = 32; a cell 30 high gives 26.
    const int side = std::min({rect.width(), rect.height(), 36}) - 4;
    // QRect::center() is a whole pixel, so the added half aims at that pixel's middle. In a cell
    // 40 high starting at 0, the centre is 19 and a disc of 32 starts at 19 - 16 + 0.5 = 3.5.
    const QRectF disc(rect.center().x() - side / 2.0 + 0.5, rect.center().y() - side / 2.0 + 0.5, side, side);
    if (state == DayState::selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color(R::color::content_Primary_ZNT()));
        painter->drawEllipse(disc);
    }
    if (date == m_today) {
        // Green, so that today never reads as chosen.
        painter->setPen(QPen(color(R::color::content_Secondary()), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(disc.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    // Without a face the painter keeps the font it came with.
    if (face) painter->setFont(*face);
    // selectedDate() is the widget's own cursor, separate from the chosen days that come through
    // the day state.
    if (date == selectedDate() && keyed()) {
        // The day the arrow keys are on, for Return to choose.
        painter->setPen(QPen(color(R::color::content_Reverse1()), 1.5, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(rect).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    }
    painter->setPen(textColour.value_or(color(R::color::content_Reverse1())));
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

}  // namespace quorva
