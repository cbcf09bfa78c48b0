/*
 * Builds the date filter's pop-in and ties the calendar widget to m_selection, which holds the
 * choice. A click or Return passes the day to tap, then refresh repaints the grid and rewrites the
 * text line, and the grid asks the same selection how each day looks. Closing only dismisses,
 * while validating hands the interval to the delegate first. Code that changes the choice through
 * selection() once the view has loaded has to call refresh to show it.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarMonthView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/KeyRoles.h"

#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

namespace {

using Day = TombraSportsCalendarSelection::Day;

// Raises the first letter and each letter that follows a space, so "décembre 2026" becomes
// "Décembre 2026"; digits stay as they are.
QString capitalisedWords(const QString& text) {
    QString capitalised = text;
    for (qsizetype i = 0; i < capitalised.size(); ++i) {
        if (i == 0 || capitalised.at(i - 1).isSpace()) capitalised[i] = capitalised.at(i).toUpper();
    }
    return capitalised;
}

// A Day is a plain count of days, so it goes through year_month_day to get its calendar fields.
QDate qdate(Day day) {
    const std::chrono::year_month_day date(day);
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

// The inverse of qdate. It needs a valid date, since an invalid QDate gives 0 for year, month and
// day.
Day dayOf(const QDate& date) {
    return std::chrono::sys_days(std::chrono::year(date.year()) / std::chrono::month(static_cast<unsigned>(date.month())) /
                                 std::chrono::day(static_cast<unsigned>(date.day())));
}

}  // namespace

// No widget exists yet at this point. A choice made through selection() before loading is kept,
// and shown by the refresh that ends viewDidLoad.
TombraSportsCalendarView::TombraSportsCalendarView(std::pair<Day, Day> available, Day today)
    : m_selection(available), m_today(today) {}

void TombraSportsCalendarView::viewDidLoad() {
    ViewController::viewDidLoad();
    using TombraSportsGridColors::color;
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.calendar"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* title = new ZNTLabel(root);
    title->setTextStyle(ZNTTextStyle::m_16_semibold_darkblue);
    title->setText(QString::fromStdString(R::string::tombraSports::filterCalendarTitle()));
    layout->addWidget(title);

    auto* month = new TombraSportsCalendarMonthView(root);
    month->setToday(qdate(m_today));
    // Runs for the cells at each paint and reads m_selection live, so a tap needs only a repaint
    // and no copy of the choice to keep in step.
    month->setDayState([this](const QDate& date) {
        using State = TombraSportsCalendarMonthView::DayState;
        const Day day = dayOf(date);
        // Tested first, because the widget's range can reach past the last result day up to today.
        // Those days are painted as unavailable, and tap ignores them.
        if (!m_selection.isAvailable(day)) return State::unavailable;
        const auto& chosen = m_selection.selected();
        return std::find(chosen.begin(), chosen.end(), day) != chosen.end() ? State::selected : State::available;
    });
    m_calendar = month;
    m_calendar->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.calendar.month"));
    m_calendar->setLocale(QLocale(QLocale::French, QLocale::France));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // Days out of the results' range cannot be tapped; the calendar ends today.
    m_calendar->setDateRange(qdate(m_selection.available().first), qdate(std::max(m_today, m_selection.available().first)));
    // Set after the range, as the date has to lie within it. With results up to 3 March and today
    // the 10th, the cursor starts on the 3rd, a day that can be chosen. Only the widget's cursor
    // moves: m_selection is untouched.
    m_calendar->setSelectedDate(qdate(std::min(m_today, m_selection.available().second)));
    m_calendar->setMinimumHeight(280);
    m_calendar->setStyleSheet(QStringLiteral("QCalendarWidget QWidget { alternate-background-color: %1; } "
                                             "QCalendarWidget QAbstractItemView { selection-background-color: transparent; "
                                             "selection-color: %2; }")
                                  .arg(color(R::color::background_Secondary()).name(), color(R::color::content_Reverse1()).name()) +
                              QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background-color: %1; } "
                                             "QCalendarWidget QToolButton { color: %2; background: transparent; font-weight: 600; }")
                                  .arg(color(R::color::background_Secondary()).name(), color(R::color::content_Reverse1()).name()));
    // The month grid draws its days in the palette's roles: days, header, days out of range, other months.
    QPalette days = m_calendar->palette();
    days.setColor(QPalette::Base, color(R::color::background_Primary()));
    days.setColor(QPalette::AlternateBase, color(R::color::background_Secondary()));
    days.setColor(QPalette::Window, color(R::color::background_Secondary()));
    days.setColor(QPalette::Text, color(R::color::content_Reverse1()));
    days.setColor(QPalette::Disabled, QPalette::Text, color(R::color::content_Reverse2()));
    m_calendar->setPalette(days);
    // The style sheet gives the grid its own palette, so it takes the roles itself too.
    if (auto* grid = m_calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) grid->setPalette(days);
    // Weekends read like the other days, as the default red fades on dark pages.
    QTextCharFormat weekend;
    weekend.setForeground(color(R::color::content_Reverse1()));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) m_calendar->setWeekdayTextFormat(day, weekend);
    // The month arrows in the app's own picture, the next one mirrored.
    if (const auto previous = ResourceLookup::image(ImageResource{&R::hostingBundle(), "TombraSports/filters/calendarLeftButton"}, QSize(24, 24))) {
        // The buttons are Qt's own, found by their object names; one that is not found is skipped.
        const auto arrow = [this](const char* name, const QImage& picture) {
            if (auto* button = m_calendar->findChild<QToolButton*>(QString::fromLatin1(name))) {
                button->setIcon(QIcon(QPixmap::fromImage(picture)));
                button->setIconSize(QSize(24, 24));
            }
        };
        arrow("qt_calendar_prevmonth", *previous);
        // Mirrored left to right only, so one picture serves both directions.
        arrow("qt_calendar_nextmonth", previous->mirrored(true, false));
    }
    // The month reads as a title, "Décembre 2026": the French month names are lower case.
    if (auto* month = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))) {
        // The calendar writes the month's name afresh at a page change, so the capital has to be
        // put back each time. The direct call covers the month shown at the start, before any page
        // change.
        const auto capitalise = [month] { month->setText(capitalisedWords(month->text())); };
        capitalise();
        connect(m_calendar, &QCalendarWidget::currentPageChanged, month, capitalise);
    }
    // A click on a day, or Return on the day the arrow keys are on.
    for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(m_calendar, signal, this, [this](const QDate& date) {
            // The selection decides what the tap means: first day, end of a span, or a fresh
            // start. For a day out of range it changes nothing, and refresh then shows the same
            // choice again.
            m_selection.tap(dayOf(date));
            refresh();
        });
    }
    layout->addWidget(m_calendar);

    auto* chosen = new QHBoxLayout;
    m_selectedDates = new ZNTLabel(root);
    m_selectedDates->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.calendar.selectedDates"));
    m_selectedDates->setTextStyle(ZNTTextStyle::m_14_semibold_darkblue);
    chosen->addWidget(m_selectedDates, 1);
    m_deleteButton = new QToolButton(root);
    m_deleteButton->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.calendar.delete"));
    m_deleteButton->setIcon(ResourceLookup::icon(ImageResource{&R::hostingBundle(), "TombraSports/filters/delete"}, QSize(20, 20)));
    m_deleteButton->setIconSize(QSize(20, 20));
    // The button shows only an icon, so this name is what a screen reader has to announce.
    m_deleteButton->setAccessibleName(QString::fromStdString(R::string::localizable::delete_()));
    m_deleteButton->setAutoRaise(true);
    connect(m_deleteButton, &QToolButton::clicked, this, [this] {
        // Drops the anchor with the days, so the next tap starts a new choice. The pop-in stays
        // open, and the delegate hears of the empty choice only on validation.
        m_selection.clear();
        refresh();
    });
    chosen->addWidget(m_deleteButton);
    // The line keeps its place while empty, so the pop-in does not jump when a day is chosen.
    for (QWidget* part : {static_cast<QWidget*>(m_selectedDates), static_cast<QWidget*>(m_deleteButton)}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the widget.
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
    }
    // Gives the label at least the button's height, so the line is as high with an empty text as
    // with a date.
    m_selectedDates->setMinimumHeight(m_deleteButton->sizeHint().height());
    layout->addLayout(chosen);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new SecondaryButton(root);
    cancel->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.calendar.cancel"));
    cancel->setTitle(QString::fromStdString(R::string::common::close()).toUpper());
    cancel->setMinimumHeight(44);
    // The delegate is not called, so the caller keeps the filter it had.
    connect(cancel, &QAbstractButton::clicked, this, [this] { dismiss(true); });
    auto* validate = new PrimaryButton(root);
    validate->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.calendar.validate"));
    validate->setTitle(QString::fromStdString(R::string::common::validate()));
    validate->setMinimumHeight(44);
    connect(validate, &QAbstractButton::clicked, this, [this] {
        // Called before dismissing, while this view and its selection are still there. With
        // nothing chosen the delegate gets an empty optional rather than no call at all.
        if (m_delegate) m_delegate(m_selection.interval());
        dismiss(true);
    });
    buttons->addWidget(cancel, 1);
    buttons->addWidget(validate, 1);
    auto& keys = platform::ui::KeyRoles::of(*root);
    keys.setEscapeButton(cancel);
    keys.setDefaultButton(validate);
    layout->addLayout(buttons);
    // Has to come last: refresh checks only m_calendar, and also writes to the label and the
    // delete button, which are created after it.
    refresh();
}

void TombraSportsCalendarView::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // Once the grid has the focus, the month view draws its dotted frame on the cursor's day.
    if (m_calendar) m_calendar->setFocus(Qt::OtherFocusReason);
}

void TombraSportsCalendarView::refresh() {
    // Before the view has loaded there is nothing to update.
    if (!m_calendar) return;
    // The days are painted from the choice.
    m_calendar->update();
    // An item view paints its cells on its viewport, a widget of its own, so updating the calendar
    // alone is not enough to redraw the days.
    if (auto* grid = m_calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) grid->viewport()->update();
    const std::string text = m_selection.text();
    m_selectedDates->setText(QString::fromStdString(text));
    // An empty text means nothing is chosen, so the label and the delete button appear and vanish
    // together; both keep their space while hidden.
    m_selectedDates->setVisible(!text.empty());
    m_deleteButton->setVisible(!text.empty());
}

}  // namespace quorva
