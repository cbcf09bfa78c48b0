/*
 * Paints up to three outcome shares as thin bars with a figure below each. configure stores the
 * outcomes, writes the same shares into the accessible description and asks for a repaint;
 * paintEvent then works from the stored copy and lets leader decide which bar is coloured.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPercentagesTableViewCell.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

// In outcome order: entry i names the bar of outcome i, which is why the loops over the outcomes
// stop at 3.
const char* const kBarIds[] = {"vod.evidavozide.tombragrid.cell.team1.percent.bar",
                               "vod.evidavozide.tombragrid.cell.nul.percent.bar",
                               "vod.evidavozide.tombragrid.cell.team2.percent.bar"};

}  // namespace

TombraSportsGridPercentagesTableViewCell::TombraSportsGridPercentagesTableViewCell(QWidget* parent) : QWidget(parent) {
    // Bar 3, gap 1 and figure 8 add up to 12; paintEvent relies on this height.
    setFixedHeight(12);
    setObjectName(QStringLiteral("vod.evidavozide.tombragrid.cell.percentages"));
}

std::optional<std::size_t> TombraSportsGridPercentagesTableViewCell::leader(const std::vector<TombraOutcomeUIModel>& outcomes) {
    if (outcomes.empty()) return std::nullopt;
    // Below any real share, so that a first outcome at 0 is still counted as a holder.
    std::int64_t best = -1;
    std::size_t bestIndex = 0;
    int holders = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const auto value = outcomes[i].percentages.value_or(0);
        if (value > best) {
            best = value;
            bestIndex = i;
            // A higher value starts the count anew: 20, 20, 60 ends with one holder at index 2,
            // while 40, 40, 20 ends with two and gives none.
            holders = 1;
        } else if (value == best) {
            ++holders;
        }
    }
    return holders == 1 ? std::optional(bestIndex) : std::nullopt;
}

void TombraSportsGridPercentagesTableViewCell::configure(const TombraSportsEventPercentageUIModel& model) {
    m_outcomes = model.outcomes;
    QStringList shares;
    for (std::size_t i = 0; i < m_outcomes.size() && i < 3; ++i) {
        shares << QStringLiteral("%1 %2%").arg(QString::fromLatin1(kBarIds[i])).arg(m_outcomes[i].percentages.value_or(0));
    }
    setAccessibleDescription(shares.join(QLatin1Char(';')));
    update();
}

void TombraSportsGridPercentagesTableViewCell::paintEvent(QPaintEvent*) {
    using TombraSportsGridColors::color;
    QPainter painter(this);
    const auto leading = leader(m_outcomes);
    // Each bar under its selector: the selectors stand 36 points apart in the row's column.
    const int firstBar = TombraSportsGridDefaultTableViewCell::outcomesLeft(width());
    QFont face = font();
    face.setPixelSize(8);
    painter.setFont(face);
    // Only the outcomes the match has get a bar.
    for (std::size_t i = 0; i < m_outcomes.size() && i < 3; ++i) {
        const auto percent = m_outcomes[i].percentages.value_or(0);
        const int x = firstBar + static_cast<int>(i) * 36;
        // A full share takes 18% of the cell's width: at width 300, 50% gives 300 * 0.5 * 0.18 =
        // 27. A share of 0 still gets 1 pixel below.
        const int barWidth = static_cast<int>(std::lround(width() * (static_cast<double>(percent) / 100.0 * 0.18)));
        // The bar above its figure, apart, so the figure always reads on the page's colour.
        painter.fillRect(QRect(x, 0, std::max(barWidth, 1), 3),
                         color(leading == i ? R::color::content_Secondary() : R::color::background_Variant_500()));
        painter.setPen(color(R::color::content_Reverse1()));
        // At 34 wide, the figure ends 2 short of the next bar's start.
        painter.drawText(QRect(x, 4, 34, 8), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1%").arg(percent));
    }
}

}  // namespace quorva
