#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarSelection.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCalendarWidget>

#include <functional>


class QToolButton;

namespace quorva {

class PrimaryButton;
class SecondaryButton;
class ZNTLabel;

// The results' date filter: a month calendar where the player picks a day or a span between
// the first and the last result day, sees it as text, and validates, clears or cancels.
// Validation hands the first and last chosen day (none when nothing is chosen) to the caller.
class TombraSportsCalendarView : public platform::ui::ViewController {
    Q_OBJECT
public:
    using Delegate = std::function<void(std::optional<std::pair<TombraSportsCalendarSelection::Day,
                                                                TombraSportsCalendarSelection::Day>>)>;

    TombraSportsCalendarView(std::pair<TombraSportsCalendarSelection::Day, TombraSportsCalendarSelection::Day> available,
                             TombraSportsCalendarSelection::Day today);

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    TombraSportsCalendarSelection& selection() { return m_selection; }
    QCalendarWidget* calendar() const { return m_calendar; }
    // Shows the model's choice on the days and in the label.
    void refresh();

protected:
    void viewDidLoad() override;
    // The month takes the keyboard: the arrow keys move over its days, Return chooses one.
    void viewDidAppear(bool animated) override;

private:
    TombraSportsCalendarSelection m_selection;
    TombraSportsCalendarSelection::Day m_today;
    Delegate m_delegate;
    QPointer<QCalendarWidget> m_calendar;
    QPointer<ZNTLabel> m_selectedDates;
    QPointer<QToolButton> m_deleteButton;
};

}  // namespace quorva
