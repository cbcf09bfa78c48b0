/*
 * Builds the results page and holds the filters between queries. A choice goes from the jackpot
 * button, the calendar or the type pop-up to the presenter, which reloads the rows and calls back
 * showResults, setFilterButtonsSelected and updateFilters. Only updateFilters writes the stored
 * dates, jackpot value and types, so a choice is kept only while the page is attached to the
 * presenter. didMove makes that attachment, and viewWillAppear reads the list again with the
 * stored filters. showResults and setTypes keep their data before checking that the widgets exist.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsEmptyView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterAlertViewController.h"
#include "app/Utils/Buttons/FilterButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

using Day = TombraSportsResultsViewController::Day;

const QString kPrefix = QStringLiteral("vod.evidavozide.tombrasports.results.");

// Noon of the local day: the query widens it to the whole day.
platform::Date dateOf(Day day) {
    const std::chrono::year_month_day date(day);
    const QDate local(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                      static_cast<int>(static_cast<unsigned>(date.day())));
    // QDateTime reads this as local time, and its milliseconds count from the Unix epoch, so
    // platform::Date{} must stand for that same instant. Noon also stays clear of clock changes,
    // which usually fall at night, so dayOf gives back the same day.
    const QDateTime noon(local, QTime(12, 0));
    return platform::Date{} + std::chrono::milliseconds(noon.toMSecsSinceEpoch());
}

Day dayOf(platform::Date date) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
    // The local calendar day is taken before it is stored as a sys_days value. At UTC+2, 00:30 is
    // 22:30 UTC of the day before, so cutting the UTC time to a day would pick the wrong one.
    const QDate local = QDateTime::fromMSecsSinceEpoch(ms).date();
    return std::chrono::sys_days(std::chrono::year(local.year()) / std::chrono::month(static_cast<unsigned>(local.month())) /
                                 std::chrono::day(static_cast<unsigned>(local.day())));
}

FilterButton* filterButton(QWidget* parent, const char* identifier, const std::string& title, const ImageResource& selected,
                           const ImageResource& normal) {
    auto* button = new FilterButton(parent);
    button->setObjectName(kPrefix + QLatin1String(identifier));
    button->setTitle(QString::fromStdString(title));
    button->setImage(ResourceLookup::image(selected, QSize(16, 16)), ControlState::selected);
    button->setImage(ResourceLookup::image(normal, QSize(16, 16)), ControlState::normal);
    button->setMinimumHeight(34);
    return button;
}

}  // namespace

TombraSportsResultsViewController::TombraSportsResultsViewController(std::shared_ptr<TombraSportsResultsPresenter> presenter,
                                                                     CalendarRange calendarRange, Today today)
    : m_presenter(std::move(presenter)), m_calendarRange(std::move(calendarRange)), m_today(std::move(today)) {}

TombraSportsResultsViewController::~TombraSportsResultsViewController() {
    // The presenter is shared and holds this page by raw pointer, so it may outlive the page;
    // detaching clears that pointer.
    if (m_presenter) m_presenter->detachView();
}

void TombraSportsResultsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    namespace strings = R::string::tombraSports;
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombra.rightView"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The widgets are children of root and are held in QPointers, which turn null when Qt deletes
    // them; other methods test for that.
    m_filtersView = new QWidget(root);
    m_filtersView->setObjectName(kPrefix + QStringLiteral("filters"));
    auto* bar = new QHBoxLayout(m_filtersView);
    bar->setContentsMargins(16, 8, 16, 8);
    bar->setSpacing(8);
    m_typeButton = filterButton(m_filtersView, "button.type", strings::tombrasportsResultsFiltersType(),
                                R::image::tombraSportsFiltersStarSelected(), R::image::tombraSportsFiltersStarUnselected());
    m_dateButton = filterButton(m_filtersView, "button.date", strings::tombrasportsResultsFiltersDate(),
                                R::image::tombraSportsFiltersCalendarSelected(), R::image::tombraSportsFiltersCalendarUnselected());
    m_jackpotButton = filterButton(m_filtersView, "button.filter", strings::tombrasportsResultsFiltersJackpot(),
                                   R::image::tombraSportsFiltersCupSelected(), R::image::tombraSportsFiltersCupUnselected());
    for (auto* button : {m_typeButton.data(), m_dateButton.data(), m_jackpotButton.data()}) bar->addWidget(button, 1);
    connect(m_typeButton, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->didTapTypeFilter();
    });
    connect(m_dateButton, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->didTapDateFilter();
    });
    // A toggle whose state is the button's: the next value is the opposite of what it shows.
    connect(m_jackpotButton, &QAbstractButton::clicked, this, [this] {
        const bool shown = m_jackpotButton->isSelected();
        // The tap only asks: the button and m_hasJackpot change when the presenter calls back.
        if (m_presenter) m_presenter->didTapJackpotFilter(m_startDate, m_endDate, !shown, m_selectedTypes);
    });
    layout->addWidget(m_filtersView);

    m_list = new TombraSportsGridsListView(
        kPrefix,
        [this](const TombraSportsGridsListUIModel& grid) {
            // A cancelled grid stays in the list but does not open.
            if (m_presenter && !grid.isCanceled) m_presenter->didSelectGrid(grid.numTirInterne);
        },
        root);
    layout->addWidget(m_list, 1);
    m_emptyState = new TombraSportsResultsEmptyView(kPrefix, root);
    // The list and the empty text share the same place in the layout; this one starts hidden, and
    // showResults then shows exactly one of them.
    m_emptyState->hide();
    layout->addWidget(m_emptyState, 1);
}

void TombraSportsResultsViewController::didMove(platform::ui::ViewController* parent) {
    ViewController::didMove(parent);
    if (!m_presenter) return;
    if (parent) {
        // A presenter that already has a view keeps it, so moving to another parent does not
        // attach again.
        if (!m_presenter->hasView()) m_presenter->attachView(this);
    } else {
        m_presenter->detachView();
    }
}

void TombraSportsResultsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_presenter) {
        m_presenter->viewWillAppear(m_startDate, m_endDate, m_hasJackpot, m_selectedTypes);
        // The stored filters load first, then a waiting link replaces them: the presenter clears
        // dates and jackpot and keeps the matching types. The link is reset below, so the next
        // appearance uses the stored filters.
        if (m_startDeeplinkId) m_presenter->applyTypeFilter(*m_startDeeplinkId);
    }
    m_startDeeplinkId.reset();
}

void TombraSportsResultsViewController::applyTypeFilter(const std::string& deeplinkId) {
    if (!m_presenter) return;
    if (m_presenter->hasView()) {
        m_presenter->applyTypeFilter(deeplinkId);
    } else {
        m_startDeeplinkId = deeplinkId;
    }
}

void TombraSportsResultsViewController::didSelectDateInterval(const std::optional<std::pair<Day, Day>>& interval) {
    if (!m_presenter) return;
    std::optional<platform::Date> start;
    std::optional<platform::Date> end;
    if (interval) {
        start = dateOf(interval->first);
        end = dateOf(interval->second);
    }
    // No interval leaves both dates unset, which clears the date filter; jackpot and types go
    // along unchanged.
    m_presenter->applyFilters(start, end, m_hasJackpot, m_selectedTypes);
}

void TombraSportsResultsViewController::didValidate(const Types& selectedFilters) {
    if (m_presenter) m_presenter->applyFilters(m_startDate, m_endDate, m_hasJackpot, selectedFilters);
}

void TombraSportsResultsViewController::showResults(const std::vector<TombraSportsGridsListUIModel>& rows) {
    // Kept even before the list widget exists. viewDidLoad does not replay these rows, so the load
    // in viewWillAppear is what fills the list.
    m_data = rows;
    if (!m_list) return;
    m_list->showSections({{{}, kPrefix + QStringLiteral("grid."), rows}});
    m_list->setVisible(!rows.empty());
    m_emptyState->setVisible(rows.empty());
}

void TombraSportsResultsViewController::setTypes(const Types& types) {
    m_types = types;
    if (m_filtersView) m_filtersView->setVisible(!types.empty());
}

void TombraSportsResultsViewController::setFilterButtonsSelected(bool date, bool type, bool jackpot) {
    // The three buttons are created together in viewDidLoad, so testing one covers the others.
    if (!m_dateButton) return;
    m_dateButton->setSelected(date);
    m_typeButton->setSelected(type);
    m_jackpotButton->setSelected(jackpot);
}

void TombraSportsResultsViewController::updateFilters(std::optional<platform::Date> startDate,
                                                      std::optional<platform::Date> endDate, std::optional<bool> hasJackpot,
                                                      std::optional<Types> types) {
    m_startDate = startDate;
    m_endDate = endDate;
    m_hasJackpot = hasJackpot;
    // The by-value parameter matters: after a date choice the presenter passes on a reference to
    // m_selectedTypes itself, and the copy is made before the member is overwritten.
    m_selectedTypes = std::move(types);
}

void TombraSportsResultsViewController::showCalendar() {
    const auto range = m_calendarRange ? m_calendarRange() : std::nullopt;
    // Without any result day there is nothing to choose from.
    if (!range) return;
    // Without a source for today, the last result day stands in for it.
    const Day today = m_today ? m_today() : range->second;
    auto calendar = std::make_shared<TombraSportsCalendarView>(*range, today);
    // Both bounds are needed to mark an interval. dayOf undoes dateOf: a day stored as local noon
    // comes back as the same day.
    if (m_startDate && m_endDate) calendar->selection().preselect(dayOf(*m_startDate), dayOf(*m_endDate));
    // The calendar is shared and may outlive the page, so it calls back through a QPointer that
    // turns null with the page.
    calendar->setDelegate([weak = QPointer<TombraSportsResultsViewController>(this)](const auto& interval) {
        if (weak) weak->didSelectDateInterval(interval);
    });
    presentAlert(*this, calendar, true, true);
}

void TombraSportsResultsViewController::showTypeFilter(const Types& filters, const Types& selectedFilters) {
    auto popUp = std::make_shared<TombraSportsTypeFilterAlertViewController>(filters, selectedFilters);
    // The validated list replaces the stored types through didValidate; dates and jackpot stay.
    popUp->setDelegate([weak = QPointer<TombraSportsResultsViewController>(this)](const Types& selected) {
        if (weak) weak->didValidate(selected);
    });
    presentAlert(*this, popUp, true, true);
}

}  // namespace quorva
