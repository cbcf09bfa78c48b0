#pragma once

#include <QtWidgets/QCalendarWidget>

#include <functional>

namespace quorva {

// The month grid of the results calendar. It paints each day itself in one of three looks
// (available, selected on a disc in the selection colour, unavailable in a faded text) with
// a ring on today, in place of the toolkit's highlight and focus frame; while the grid has the
// keyboard, a dotted frame on the day the arrow keys are on.
class TombraSportsCalendarMonthView : public QCalendarWidget {
    Q_OBJECT
public:
    enum class DayState { available = 0, selected = 1, unavailable = 2 };

    explicit TombraSportsCalendarMonthView(QWidget* parent = nullptr);

    void setDayState(std::function<DayState(const QDate&)> state) { m_state = std::move(state); }
    void setToday(const QDate& today) { m_today = today; }
    DayState dayState(const QDate& date) const;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    bool keyed() const;

    std::function<DayState(const QDate&)> m_state;
    QDate m_today;
};

}  // namespace quorva
