/*
 * Builds three stacked strips once, in the constructor, and afterwards only rewrites the texts
 * that change. The constructor keeps pointers to the three strips and to the labels that later
 * calls update, and configureBet and configureGlobal each fill their own strip without touching
 * the other. The error strip's text is set once and stays. Colours are painted in a separate pass,
 * applyColours, so they can be renewed without rebuilding a label.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsSummaryView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresentationMapping.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// The parent owns the label through Qt, so callers keep a bare pointer and must not delete it. The
// id is read as Latin-1 and must stay plain ASCII, while the text is read as UTF-8, which the euro
// sign in the initial stakes needs.
ZNTLabel* label(QWidget* parent, const char* id, ZNTTextStyle style, const std::string& text) {
    auto* made = new ZNTLabel(parent);
    made->setObjectName(QString::fromLatin1(id));
    made->setTextStyle(style);
    made->setText(QString::fromStdString(text));
    return made;
}

}  // namespace

TombraSportsSummaryView::TombraSportsSummaryView(QWidget* parent) : QWidget(parent) {
    using namespace R::string::tombraSports;
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_errorView = new QWidget(this);
    m_errorView->setFixedHeight(35);
    auto* error = new QHBoxLayout(m_errorView);
    error->setContentsMargins(8, 0, 8, 0);
    auto* errorLabel = label(m_errorView, "vod.evidavozide.tombragrid.error.label", ZNTTextStyle::m_14_semibold_red,
                             tombrasportsSummaryDoubletripleError());
    errorLabel->setTextAlignment(Qt::AlignCenter);
    error->addWidget(errorLabel);
    stack->addWidget(m_errorView);

    m_betView = new QWidget(this);
    // With no margins or spacing in the column, the 35 pixels split into 1 for the divider and 34
    // for the row of cells.
    m_betView->setFixedHeight(35);
    auto* betColumn = new QVBoxLayout(m_betView);
    betColumn->setContentsMargins(0, 0, 0, 0);
    betColumn->setSpacing(0);
    auto* divider = new QFrame(m_betView);
    // applyColours finds the line again by this name, as no member points to it; change both
    // places together.
    divider->setObjectName(QStringLiteral("divider"));
    divider->setFixedHeight(1);
    betColumn->addWidget(divider);
    auto* cells = new QHBoxLayout;
    cells->setContentsMargins(16, 0, 8, 0);
    // Adds one title and value pair and returns the value label, the only part that changes later.
    // The outer stretch of 1 gives the three cells equal weight in the strip, and the stretch
    // inside the box keeps each pair at the left of its cell.
    const auto cell = [this, cells](const char* titleId, const std::string& title, const char* valueId, const char* initial) {
        auto* box = new QHBoxLayout;
        box->setSpacing(12);
        box->addWidget(label(m_betView, titleId, ZNTTextStyle::m_12_semibold_darkblue80, title));
        auto* value = label(m_betView, valueId, ZNTTextStyle::m_14_semibold_darkblue, initial);
        box->addWidget(value);
        box->addStretch(1);
        cells->addLayout(box, 1);
        return value;
    };
    // The zero texts given here and below stand until the first configureBet.
    m_stakeLabel = cell("vod.evidavozide.tombragrid.bet.label", tombrasportsSummaryStaketitle(),
                        "vod.evidavozide.tombragrid.bet.value", "0 €");
    m_doubleLabel = cell("vod.evidavozide.tombragrid.cell.double.label", tombrasportsSummaryDoubletitle(),
                         "vod.evidavozide.tombragrid.cell.double.value", "0");
    m_tripleLabel = cell("vod.evidavozide.tombragrid.cell.triple.label", tombrasportsSummaryTripleTitle(),
                         "vod.evidavozide.tombragrid.cell.triple.value", "0");
    betColumn->addLayout(cells, 1);
    stack->addWidget(m_betView);

    m_globalView = new QWidget(this);
    m_globalView->setFixedHeight(35);
    auto* global = new QHBoxLayout(m_globalView);
    global->setContentsMargins(16, 0, 16, 0);
    global->setSpacing(16);
    m_totalStakeTitle = label(m_globalView, "vod.evidavozide.tombragrid.totalstake.label",
                              ZNTTextStyle::m_12_semibold_darkblue80, tombrasportsSummaryTotalstaketitle());
    m_totalStake = label(m_globalView, "vod.evidavozide.tombragrid.totalstake.value", ZNTTextStyle::m_14_semibold_darkblue, "0 €");
    global->addWidget(m_totalStakeTitle);
    global->addWidget(m_totalStake);
    global->addStretch(1);
    stack->addWidget(m_globalView);
    // Runs last because it paints all three strips and looks up the divider, which must exist by
    // then.
    applyColours();
}

void TombraSportsSummaryView::applyColours() {
    using TombraSportsGridColors::fill;
    fill(m_errorView, R::color::background_Error());
    fill(m_betView, R::color::background_Primary());
    fill(m_globalView, R::color::background_Secondary());
    if (auto* divider = m_betView->findChild<QFrame*>(QStringLiteral("divider"))) fill(divider, R::color::content_Divider());
}

void TombraSportsSummaryView::configureBet(const TombraSportsBetSummaryUIModel& summary) {
    // The stake arrives as finished text and is shown as it is; the two counts arrive as numbers
    // and become digits here.
    m_stakeLabel->setText(QString::fromStdString(summary.stake));
    m_doubleLabel->setText(QString::number(summary.doublesCount));
    m_tripleLabel->setText(QString::number(summary.triplesCount));
}

void TombraSportsSummaryView::configureGlobal(const TombraSportsSummaryUIModel& summary, bool isStakeHidden) {
    m_totalStakeTitle->setText(QString::fromStdString(summary.totalStakeTitle));
    // The hidden flag goes to the mapping, which makes the text for both cases; the title above is
    // set whatever the flag says.
    m_totalStake->setText(QString::fromStdString(TombraSportsPlayGridPresentationMapping::stakeText(summary.totalStake, isStakeHidden)));
}

}  // namespace quorva
