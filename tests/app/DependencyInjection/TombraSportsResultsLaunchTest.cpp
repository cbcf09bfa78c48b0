// The pool-game results of a first run against quorva-backend, by real events from the tab
// bar: the results page, a type chosen in the type pop-up, a span of days chosen in the
// calendar, then a resulted grid opened and closed.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Feature/TombraSports/Domain/TombraSportsResultsUseCaseProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportLineView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTabViewController.h"
#include "app/Utils/Buttons/FilterButton.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TextClick.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr std::size_t kPoolTab = 4;

class TombraSportsResultsLaunch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start({"--db-profile", "small"}); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }
    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << testsupport::SuiteBackend::startError;
    }
};

struct ResultsWalk {
    AppRun& app;

    TombraSportsTabViewController* tab() const {
        auto* stack = app.tabStack(kPoolTab);
        if (!stack || stack->viewControllers().empty()) return nullptr;
        return dynamic_cast<TombraSportsTabViewController*>(stack->viewControllers().front().get());
    }
    TombraSportsResultsViewController* results() const { return tab() ? &tab()->gridResultsViewController() : nullptr; }
    std::size_t rows() const { return results() ? results()->data().size() : 0; }
    bool selected(const char* button) {
        auto* shown = dynamic_cast<FilterButton*>(app.shown(std::string("vod.evidavozide.tombrasports.results.button.") + button));
        return shown && shown->isSelected();
    }
    // The cell of day `day` of the month the calendar shows, in its grid's viewport.
    std::optional<std::pair<QWidget*, QRect>> dayCell(int day) {
        auto* calendar = qobject_cast<QCalendarWidget*>(app.shown("vod.evidavozide.tombraSports.calendar.month"));
        if (!calendar) return std::nullopt;
        auto* view = calendar->findChild<QTableView*>();
        if (!view) return std::nullopt;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QModelIndex index = view->model()->index(row, column);
                if (index.data(Qt::DisplayRole).toInt() != day) continue;
                // The first week may show the end of the month before: skip those days.
                if (day > 20 && row < 2) continue;
                if (day < 10 && row > 3) continue;
                return std::pair<QWidget*, QRect>(view->viewport(), view->visualRect(index));
            }
        }
        return std::nullopt;
    }
    // Taps day `day` of the month the calendar shows.
    bool tapDay(int day) {
        const auto cell = dayCell(day);
        if (!cell) return false;
        QTest::mouseClick(cell->first, Qt::LeftButton, {}, cell->second.center());
        return true;
    }
};

TEST_F(TombraSportsResultsLaunch, ResultsFilteredByTypeThenByDays_OpenAResultedGridAndBack) {
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1400);
    ResultsWalk walk{app};

    // The pool tab opens on its open grids; its second tab lists every result, newest first.
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.tabbar.item"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombra.2NDTabButton"));
    ASSERT_TRUE(app.runUntil([&] { return walk.rows() > 0 && app.shown("vod.evidavozide.tombrasports.results.button.type"); }));
    const std::size_t everything = walk.rows();
    EXPECT_FALSE(walk.selected("type"));
    EXPECT_FALSE(walk.selected("date"));

    // Each row names its grid by number.
    EXPECT_TRUE(QString::fromStdString(walk.results()->data().front().details).startsWith(QStringLiteral("Grille n°")))
        << walk.results()->data().front().details;

    // Types: the pop-up opens with nothing ticked; one type ticked and validated.
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.results.button.type"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.typeFilter.row.all"); }));
    auto* allTypes = app.shown("vod.evidavozide.tombraSports.typeFilter.row.all")
                         ->findChild<ZNTLabel*>(QStringLiteral("vod.evidavozide.tombraSports.typeFilter.name"));
    ASSERT_NE(allTypes, nullptr);
    EXPECT_EQ(allTypes->text().value_or(QString()), QStringLiteral("Tous les types"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.typeFilter.row.tombra_1"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.typeFilter.validate"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.typeFilter.view") && walk.selected("type"); }));
    const auto typeRows = walk.results()->data();
    ASSERT_FALSE(typeRows.empty());
    EXPECT_LT(typeRows.size(), everything);
    EXPECT_TRUE(std::all_of(typeRows.begin(), typeRows.end(), [](const auto& row) { return row.picto == "tombra_1"; }));

    // Reopened and closed without validating: the filter stays.
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.results.button.type"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.typeFilter.row.all"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.typeFilter.cancel"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.typeFilter.view"); }));
    EXPECT_EQ(walk.results()->data(), typeRows);

    // Days: from the first of the month shown to the latest result day.
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.results.button.date"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.calendar.month"); }));
    auto* calendar = qobject_cast<QCalendarWidget*>(app.shown("vod.evidavozide.tombraSports.calendar.month"));
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    // The month reads as a title: "Décembre", not "décembre".
    QString monthName = QLocale(QLocale::French, QLocale::France).standaloneMonthName(calendar->monthShown());
    monthName[0] = monthName.at(0).toUpper();
    EXPECT_EQ(month->text(), monthName);
    const int latest = calendar->maximumDate() < calendar->selectedDate() ? calendar->maximumDate().day()
                                                                           : calendar->selectedDate().day();
    ASSERT_TRUE(walk.tapDay(1));
    ASSERT_TRUE(walk.tapDay(latest));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.calendar.validate"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.calendar") && walk.selected("date"); }));
    const auto* page = walk.results();
    ASSERT_TRUE(page->startDate() && page->endDate());
    const auto expected = ServiceLocator::require<TombraSportsResultsUseCaseProtocol>()->getResultedGrids(
        page->startDate(), page->endDate(), std::nullopt, std::vector<std::int64_t>{1});
    EXPECT_EQ(walk.rows(), expected.size()) << "the type-1 grids of those days only";
    EXPECT_LT(walk.rows(), typeRows.size()) << "earlier weeks left out";

    // A resulted grid from its row: its seven matches, then back to the same filtered list.
    TombraSportsOpenGridsTableViewCell* row = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        for (auto* shown : walk.results()->view()->findChildren<TombraSportsOpenGridsTableViewCell*>()) {
            if (shown->isVisible() && shown->isEnabled()) return (row = shown) != nullptr;
        }
        return false;
    })) << "a row that is not cancelled";
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    const auto resulted = [&]() -> TombraSportsResultedGridViewController* {
        auto* stack = app.tabStack(kPoolTab);
        return stack ? dynamic_cast<TombraSportsResultedGridViewController*>(stack->topViewController()) : nullptr;
    };
    ASSERT_TRUE(app.runUntil([&] { return resulted() && resulted()->data() && resulted()->data()->rows.size() >= 7; }));
    auto* validity = dynamic_cast<ZNTLabel*>(app.shown("vod.evidavozide.tombraSports.resultedGrid.header.validity"));
    ASSERT_NE(validity, nullptr);
    EXPECT_FALSE(validity->text().value_or(QString()).isEmpty());
    // The payment date, when the grid has one, as my bets write it: day, month and time.
    if (auto* limit = dynamic_cast<ZNTLabel*>(app.shown("vod.evidavozide.tombraSports.myBets.footer.LimitDate"))) {
        const QString text = limit->text().value_or(QString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Résultats définitifs le \\d\\d/\\d\\d \\d\\dh\\d\\d$")).match(text).hasMatch())
            << text.toStdString();
    }
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return !resulted() && walk.rows() == expected.size(); }));
    EXPECT_TRUE(walk.selected("type"));
    EXPECT_TRUE(walk.selected("date"));
}

// The backend's own data, nothing settled by hand: the newest resulted grid, opened from its
// row's text, shows its paid ranks and its payment date, painted once its push has ended.
TEST(TombraSportsResultedGridLaunch, TheNewestResultedGridShowsItsReportsAndPaymentDate) {
    testsupport::BackendProcess backend;
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    QWidget& window = app.launch->window();
    window.resize(390, 1400);
    ResultsWalk walk{app};

    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.tabbar.item"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombra.2NDTabButton"));
    ZNTLabel* title = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        if (!walk.results() || walk.rows() == 0) return false;
        for (auto* row : walk.results()->view()->findChildren<TombraSportsOpenGridsTableViewCell*>()) {
            if (!row->isVisible() || !row->isEnabled()) continue;
            title = row->findChild<ZNTLabel*>(QStringLiteral("vod.evidavozide.tombrasports.cell.desc.label"));
            return title != nullptr;
        }
        return false;
    })) << "a resulted row that is not cancelled";
    ASSERT_TRUE(testsupport::animationsAtRest());
    testsupport::clickText(*title);

    const auto resulted = [&]() -> TombraSportsResultedGridViewController* {
        auto* stack = app.tabStack(kPoolTab);
        return stack ? dynamic_cast<TombraSportsResultedGridViewController*>(stack->topViewController()) : nullptr;
    };
    ASSERT_TRUE(app.runUntil([&] { return resulted() && resulted()->data() && resulted()->data()->rows.size() >= 7; }));
    ASSERT_TRUE(testsupport::animationsAtRest());

    // Its ranks: the table with a line per paid rank, four at most, each amount painted whole.
    TombraSportsReportsView* reports = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        for (auto* shown : resulted()->view()->findChildren<TombraSportsReportsView*>()) {
            if (shown->isVisible()) reports = shown;
        }
        return reports != nullptr;
    })) << "the reports of the resulted grid";
    std::size_t lines = 0;
    for (auto* line : reports->lines()) {
        if (!line->isVisible()) continue;
        ++lines;
        SCOPED_TRACE("line " + std::to_string(lines));
        const QString amount = line->amountLabel()->text().value_or(QString());
        EXPECT_FALSE(amount.isEmpty());
        EXPECT_TRUE(showsWholeText(window, line->amountLabel(), amount));
        EXPECT_TRUE(showsWholeText(window, line->reportLabel(), line->reportLabel()->text().value_or(QString())));
    }
    EXPECT_GE(lines, 2u);
    EXPECT_LE(lines, 4u);

    // The payment date, as my bets write it: day, month and time, painted under the table.
    auto* limit = dynamic_cast<ZNTLabel*>(app.shown("vod.evidavozide.tombraSports.myBets.footer.LimitDate"));
    ASSERT_NE(limit, nullptr) << "the payment date";
    const QString date = limit->text().value_or(QString());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Résultats définitifs le \\d\\d/\\d\\d \\d\\dh\\d\\d$")).match(date).hasMatch())
        << date.toStdString();
    EXPECT_TRUE(showsWholeText(window, limit, date));
    EXPECT_GT(limit->mapTo(&window, QPoint()).y(), reports->mapTo(&window, QPoint()).y());

    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return !resulted(); }));
}


// One day chosen in the calendar, as a person sees it: the day on a disc in the selection
// colour with its number in white, and the pop-in stays where it was as the chosen-date line
// appears under the month.
TEST_F(TombraSportsResultsLaunch, OneDayChosenInTheCalendarIsPaintedInTheSelectionColourAndThePopInStaysPut) {
    testsupport::ShortAnimations animations;
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    QWidget& window = app.launch->window();
    window.resize(390, 900);
    ResultsWalk walk{app};

    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.tabbar.item"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombra.2NDTabButton"));
    ASSERT_TRUE(app.runUntil([&] { return walk.rows() > 0 && app.shown("vod.evidavozide.tombrasports.results.button.date"); }));
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.results.button.date"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.calendar.month") && testsupport::animationsAtRest(); }));
    auto* calendar = qobject_cast<QCalendarWidget*>(app.shown("vod.evidavozide.tombraSports.calendar.month"));
    QWidget* popIn = app.shown("vod.evidavozide.tombraSports.calendar");
    ASSERT_TRUE(calendar && popIn);
    const QRect popInBefore(popIn->mapTo(&window, QPoint(0, 0)), popIn->size());

    // A result day that is not today, so today's ring plays no part.
    const QDate today = QDate::currentDate();
    const int day = today.day() == 1 ? 2 : 1;
    const QColor chosen = TombraSportsGridColors::color(R::color::content_Primary_ZNT());
    const QColor white = TombraSportsGridColors::color(R::color::content_White());
    const auto cellPicture = [&] {
        const auto cell = walk.dayCell(day);
        EXPECT_TRUE(cell.has_value());
        if (!cell) return QImage();
        return onScreen(window).copy(QRect(cell->first->mapTo(&window, cell->second.topLeft()), cell->second.size()));
    };
    const QImage before = cellPicture();
    EXPECT_FALSE(shows(before, chosen)) << "nothing chosen yet";

    ASSERT_TRUE(walk.tapDay(day));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.calendar.selectedDates") && testsupport::animationsAtRest(); }));
    const QImage after = cellPicture();
    const bool painted = shows(after, chosen) && shows(after, white);
    // Kept for a failing run, named after the step.
    if (!painted) after.save(QDir::temp().filePath(QStringLiteral("calendar-one-day-chosen.png")));
    EXPECT_TRUE(shows(after, chosen)) << "the chosen day's disc in the selection colour";
    EXPECT_TRUE(shows(after, white)) << "its number in white on the disc";
    const auto* label = dynamic_cast<ZNTLabel*>(app.shown("vod.evidavozide.tombraSports.calendar.selectedDates"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().value_or(QString()).startsWith(QStringLiteral("Le "))) << label->text().value_or(QString()).toStdString();
    EXPECT_TRUE(showsWholeText(window, const_cast<ZNTLabel*>(label), label->text().value_or(QString())));
    const QRect popInAfter(popIn->mapTo(&window, QPoint(0, 0)), popIn->size());
    EXPECT_EQ(popInAfter, popInBefore) << "the pop-in does not move as the chosen date appears";

    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.calendar.cancel"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.calendar"); }));
    EXPECT_FALSE(walk.selected("date")) << "cancel chooses nothing";
}

// The results' pop-ins from the keyboard, as a desktop person uses them: Escape closes the type
// pop-up as its close button does, Return validates it; in the calendar the arrow keys move over
// the days and Return chooses one, Tab goes through the pop-in's controls from the top, and
// Return on the validate button closes it with the day chosen.
TEST_F(TombraSportsResultsLaunch, ThePopInsAnswerTheKeys_TheCalendarsDaysAreChosenByArrowsAndReturn) {
    testsupport::ShortAnimations animations;
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    QWidget& window = app.launch->window();
    window.resize(390, 900);
    ResultsWalk walk{app};
    const auto press = [&](Qt::Key key) {
        QWidget* focused = window.focusWidget();
        QTest::keyClick(focused && focused->isVisible() ? focused : &window, key);
    };

    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.tabbar.item"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombra.2NDTabButton"));
    ASSERT_TRUE(app.runUntil([&] { return walk.rows() > 0 && app.shown("vod.evidavozide.tombrasports.results.button.type"); }));

    // Escape: the type pop-up goes, nothing chosen.
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.results.button.type"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.typeFilter.row.tombra_1") && testsupport::animationsAtRest(); }));
    press(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.typeFilter.view"); })) << "Escape closes";
    EXPECT_FALSE(walk.selected("type"));
    // Return: the ticked type validated.
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.results.button.type"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.typeFilter.row.tombra_1") && testsupport::animationsAtRest(); }));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.typeFilter.row.tombra_1"));
    press(Qt::Key_Return);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.typeFilter.view") && walk.selected("type"); }))
        << "Return validates";

    // The calendar takes the keyboard as it opens: the arrows move from the day shown, Return chooses.
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.results.button.date"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.calendar.month") && testsupport::animationsAtRest(); }));
    auto* calendar = qobject_cast<QCalendarWidget*>(app.shown("vod.evidavozide.tombraSports.calendar.month"));
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return calendar->isAncestorOf(window.focusWidget()); })) << "the month has the keyboard";
    const QDate start = calendar->selectedDate();
    const bool back = start.addDays(-1) >= calendar->minimumDate();
    press(back ? Qt::Key_Left : Qt::Key_Right);
    const QDate day = start.addDays(back ? -1 : 1);
    EXPECT_EQ(calendar->selectedDate(), day) << "the arrow moved one day";
    EXPECT_FALSE(app.shown("vod.evidavozide.tombraSports.calendar.selectedDates")) << "moving chooses nothing";
    press(Qt::Key_Return);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.calendar.selectedDates") != nullptr; }))
        << "Return chose the day";
    const auto* chosen = dynamic_cast<ZNTLabel*>(app.shown("vod.evidavozide.tombraSports.calendar.selectedDates"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->text().value_or(QString()).contains(QString::number(day.day())))
        << chosen->text().value_or(QString()).toStdString();

    // Tab, from the month down: each control after the one before in reading order, the close
    // button before the validate one beside it.
    std::vector<QWidget*> visited;
    QWidget* validate = app.shown("vod.evidavozide.tombraSports.calendar.validate");
    QWidget* close = app.shown("vod.evidavozide.tombraSports.calendar.cancel");
    ASSERT_TRUE(validate && close);
    for (int i = 0; i < 8 && window.focusWidget() != validate; ++i) {
        press(Qt::Key_Tab);
        visited.push_back(window.focusWidget());
    }
    ASSERT_EQ(window.focusWidget(), validate) << "Tab reaches the validate button";
    ASSERT_GE(visited.size(), 2u);
    EXPECT_EQ(visited[visited.size() - 2], close) << "the close button just before it, on its left";
    for (std::size_t i = 1; i < visited.size(); ++i) {
        const QRect before(visited[i - 1]->mapTo(&window, QPoint(0, 0)), visited[i - 1]->size());
        const QRect after(visited[i]->mapTo(&window, QPoint(0, 0)), visited[i]->size());
        EXPECT_TRUE(after.center().y() > before.center().y() + 8 ||
                    (std::abs(after.center().y() - before.center().y()) <= 8 && after.left() > before.left()))
            << visited[i - 1]->objectName().toStdString() << " then " << visited[i]->objectName().toStdString();
    }
    press(Qt::Key_Return);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.calendar") && walk.selected("date"); }))
        << "Return on the validate button";
}

}  // namespace
}  // namespace quorva::test
