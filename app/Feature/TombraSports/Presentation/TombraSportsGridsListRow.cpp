/*
 * Shows one grid as a push button whose whole content is a single text of several lines. The
 * constructor does all the work once, text first and style last, so changed data needs a new row.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListRow.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

TombraSportsGridsListRow::TombraSportsGridsListRow(const TombraSportsGridsListUIModel& grid, const QString& identifier,
                                                   QWidget* parent)
    : QPushButton(parent) {
    using TombraSportsGridColors::color;
    // The type and the details are present in each row, and the optional lines follow in a fixed
    // order: rank, jackpot, cancelled state.
    QString text = QString::fromStdString(grid.pictoAccessibilityLabel) + QLatin1Char('\n') + QString::fromStdString(grid.details);
    if (grid.rank) text += QLatin1Char('\n') + QString::fromStdString(*grid.rank);
    // An empty jackpot counts as none, or it would leave a blank line at this place.
    if (grid.jackpot && !grid.jackpot->empty()) text += QLatin1Char('\n') + QString::fromStdString(*grid.jackpot);
    // A cancelled grid shows its state and takes no tap.
    if (grid.isCanceled) {
        text += QLatin1Char('\n') + QString::fromStdString(R::string::tombraSports::tombrasportsResultsStatusCanceled());
        setEnabled(false);
    }
    setText(text);
    setObjectName(identifier);
    setMinimumHeight(64);
    // The disabled rule gives a cancelled grid its own text colour, as setEnabled(false) above is
    // what makes it match.
    setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 12px; background: %1; color: %2; "
                                 "border: none; border-radius: 4px; font-weight: 600; } "
                                 "QPushButton:disabled { color: %3; }")
                      .arg(color(R::color::background_Secondary()).name(), color(R::color::content_Reverse1()).name(),
                           color(R::color::content_Secondary()).name()));
}

}  // namespace quorva
