/*
 * Builds a scrolling page once, then refills it at each appearance. viewWillAppear attaches the
 * screen to the presenter and asks for the grid; the presenter answers in the same call through
 * show and setNavigationHeader. Disappearing detaches the screen again, so the presenter holds its
 * pointer only around the time the page is on display.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowsView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeader.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterView.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

// The presenter is shared and may outlive the screen, and it keeps a plain pointer to it, so that
// pointer is cleared here even if no disappearance came first.
TombraSportsResultedGridViewController::~TombraSportsResultedGridViewController() {
    if (m_presenter) m_presenter->detachView();
}

void TombraSportsResultedGridViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.resultedGrid"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Created without a parent: the scroll area takes ownership in setWidget below.
    auto* content = new QWidget;
    TombraSportsGridColors::fill(content, R::color::background_Primary());
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 12, 0, 16);
    layout->setSpacing(8);
    const auto label = [content](const char* identifier, ZNTTextStyle style) {
        auto* made = new ZNTLabel(content);
        made->setObjectName(QLatin1String(identifier));
        made->setTextStyle(style);
        made->setWordWrap(true);
        made->setContentsMargins(16, 0, 16, 0);
        return made;
    };

    // Header: the end of validity, then the first rank.
    m_validityLabel = label("vod.evidavozide.tombraSports.resultedGrid.header.validity", ZNTTextStyle::m_14_semibold_darkblue);
    m_rankLabel = label("vod.evidavozide.tombraSports.resultedGrid.header.rank", ZNTTextStyle::m_14_semibold_darkblue);
    // Hidden until show receives a grid that has a rank.
    m_rankLabel->hide();
    layout->addWidget(m_validityLabel);
    layout->addWidget(m_rankLabel);

    // The matches; taps on them do nothing here.
    m_rows = new TombraSportsGridRowsView(content);
    layout->addWidget(m_rows);

    // Footer: reports, payment limit and notices, as under a line of my bets.
    m_footer = new TombraSportsMyBetsTableFooterView(content);
    layout->addWidget(m_footer);
    // The stretch takes the height left over when the page is shorter than the viewport, which
    // keeps the content at the top.
    layout->addStretch(1);
    // Handed over once its layout is in place, since QScrollArea expects the layout to be set
    // before the widget.
    scroll->setWidget(content);
    outer->addWidget(scroll);
}

void TombraSportsResultedGridViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Attaching comes before loading: load calls the view before it returns, and with none
    // attached it would only track the page.
    m_presenter->attachView(this);
    m_presenter->load(m_numTirInterne);
}

void TombraSportsResultedGridViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->detachView();
}

void TombraSportsResultedGridViewController::show(const TombraSportsResultedGridUIModel& data) {
    // Stored before the check below, so data() returns the latest model even if the widgets aren't
    // there.
    m_data = data;
    if (!m_rows) return;
    m_rows->configure(data.rows);
    m_validityLabel->setText(QString::fromStdString(data.tableHeader.validity));
    // Set both ways, because the same label is reused at the next appearance and the rank may have
    // come or gone.
    m_rankLabel->setVisible(data.tableHeader.rank.has_value());
    if (data.tableHeader.rank) m_rankLabel->setText(QString::fromStdString(*data.tableHeader.rank));
    const auto& footer = data.tableFooter;
    m_footer->configure(footer.reports, footer.limitDate, footer.showNoResults, footer.showMoreInfos);
}

void TombraSportsResultedGridViewController::setNavigationHeader(const TombraSportsNavigationHeaderModel& header) {
    // Each call builds a new title widget, so one is made at each appearance that finds its grid.
    auto* title = new TombraSportsNavigationHeader;
    title->configure(header);
    navigationItem().setTitleView(title);
}

}  // namespace quorva
