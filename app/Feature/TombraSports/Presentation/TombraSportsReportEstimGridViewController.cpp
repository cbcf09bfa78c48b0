/*
 * Builds the grid's screen in Qt widgets and carries out what the presenter asks of it. Title,
 * rows and footer scroll together, while the play button sits in a fixed row below. Taps go to the
 * presenter with the grid number, and the answers come back through showDraft, showReports and the
 * alert. The widgets are created in viewDidLoad, the presenter is attached on each appearance, and
 * it is detached, with the draft removed, when the screen really leaves.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsLoadingPresentation.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowsView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeader.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

namespace {

// Start of the object names given to this screen's widgets, for example the prefix followed by
// "footer".
const QString kPrefix = QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.");

}  // namespace

TombraSportsReportEstimGridViewController::~TombraSportsReportEstimGridViewController() {
    // The presenter is shared and may already serve another screen, so it is detached only if it
    // still points here.
    if (m_presenter && m_presenter->view() == this) m_presenter->detachView();
}

QScrollArea* TombraSportsReportEstimGridViewController::scrollView() const { return m_scroll; }

void TombraSportsReportEstimGridViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    using namespace R::string::tombraSports;
    QWidget* root = view();
    root->setObjectName(kPrefix + QStringLiteral("grid"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scroll = new QScrollArea(root);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the viewport, which the word-wrapped labels need since
    // horizontal scrolling is off.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent: setWidget below hands it over to the scroll area, which then owns
    // it.
    auto* content = new QWidget;
    TombraSportsGridColors::fill(content, R::color::background_Primary());
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(8);
    const auto label = [content](const QString& id, ZNTTextStyle style) {
        auto* made = new ZNTLabel(content);
        made->setObjectName(kPrefix + id);
        made->setTextStyle(style);
        made->setWordWrap(true);
        return made;
    };
    auto* header = new QVBoxLayout;
    header->setContentsMargins(16, 0, 16, 0);
    m_title = label(QStringLiteral("title"), ZNTTextStyle::m_16_semibold_darkblue);
    m_subtitle = label(QStringLiteral("subtitle"), ZNTTextStyle::m_12_semibold_darkblue80);
    header->addWidget(m_title);
    header->addWidget(m_subtitle);
    column->addLayout(header);
    m_rows = new TombraSportsGridRowsView(content);
    // Only the match and the outcome's label are forwarded. The rows aren't changed here; they are
    // redrawn when the presenter sends back the updated draft.
    m_rows->setOnOutcome([this](std::int64_t eventId, const std::optional<std::string>&, const std::string& label, bool) {
        if (m_presenter) m_presenter->toggleOutcome(m_numTirInterne, eventId, label);
    });
    m_rows->setOnStats([this](std::int64_t eventId, const std::string& gridType) {
        if (m_presenter) m_presenter->showStats(eventId, gridType);
    });
    column->addWidget(m_rows);
    m_footer = new QWidget(content);
    m_footer->setObjectName(kPrefix + QStringLiteral("footer"));
    auto* footer = new QVBoxLayout(m_footer);
    footer->setContentsMargins(16, 8, 16, 0);
    footer->setSpacing(8);
    m_estimateButton = new SecondaryButton(m_footer);
    m_estimateButton->setObjectName(kPrefix + QStringLiteral("estimateButton"));
    m_estimateButton->setTitle(QString::fromStdString(tombrasportsReportEstimatorFooterEstimate()));
    m_estimateButton->setMinimumHeight(44);
    // m_reports holds no value until a first answer, then the last rows shown, which is how the
    // presenter tells a first estimate from a repeat.
    connect(m_estimateButton, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->estimate(m_numTirInterne, m_reports);
    });
    footer->addWidget(m_estimateButton);
    m_reportsView = new TombraSportsReportsView(m_footer);
    // The table and the warning stay hidden until an estimate brings at least one row.
    m_reportsView->hide();
    footer->addWidget(m_reportsView);
    m_warning = label(QStringLiteral("warning"), ZNTTextStyle::m_12_medium_darkblue);
    m_warning->setParent(m_footer);
    m_warning->setText(QString::fromStdString(tombrasportsReportEstimatorFooterWarning()));
    m_warning->hide();
    footer->addWidget(m_warning);
    column->addWidget(m_footer);
    // Takes up the spare height when the content is shorter than the viewport, so the rows and
    // footer stay at the top.
    column->addStretch(1);
    m_scroll->setWidget(content);
    // The stretch gives the scroll area all the height the play button's row doesn't use.
    layout->addWidget(m_scroll, 1);
    m_playButton = new PrimaryButton(root);
    m_playButton->setObjectName(kPrefix + QStringLiteral("playGridButton"));
    m_playButton->setTitle(QString::fromStdString(tombrasportsReportEstimatorFooterPlay()));
    m_playButton->setMinimumHeight(44);
    // Disabled until a draft says its picks are valid. The estimate button stays enabled, as the
    // presenter answers incomplete picks with an alert.
    m_playButton->setEnabled(false);
    connect(m_playButton, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->playGrid(m_numTirInterne);
    });
    auto* playRow = new QVBoxLayout;
    playRow->setContentsMargins(16, 4, 16, 8);
    playRow->addWidget(m_playButton);
    layout->addLayout(playRow);
}

void TombraSportsReportEstimGridViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Has to come before loadGrid, which sends the rows and headers to the attached view and would
    // otherwise show nothing.
    m_presenter->attachView(this);
    m_presenter->loadGrid(m_numTirInterne);
}

void TombraSportsReportEstimGridViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (!m_presenter) return;
    // The picks live only while the grid is on screen; a pop-in over it keeps them.
    if (presentedViewController()) return;
    // When a pop-in covers the screen, the return above keeps the view attached, so the presenter
    // can still reach it. Past that point the view is detached first, then the draft is dropped.
    if (m_presenter->view() == this) m_presenter->detachView();
    m_presenter->useCase()->removeDraft(m_numTirInterne);
}

void TombraSportsReportEstimGridViewController::showDraft(const TombraSportsReportEstimGridDraftUIModel& draft) {
    // The rows exist only after viewDidLoad, so a draft that arrives earlier is ignored.
    if (!m_rows) return;
    m_rows->configure(draft.rows);
    m_playButton->setEnabled(draft.isValid);
}

void TombraSportsReportEstimGridViewController::setHeader(const std::string& title, const std::string& subtitle) {
    m_title->setText(QString::fromStdString(title));
    m_subtitle->setText(QString::fromStdString(subtitle));
}

void TombraSportsReportEstimGridViewController::setPlayButton(bool isHidden, bool isEnabled, int) {
    // The button sits under the scrolling rows: no inset is needed to keep the last row clear.
    m_playButton->setVisible(!isHidden);
    // Set even while the button is hidden, so the state is already right if it is shown later.
    m_playButton->setEnabled(isEnabled);
}

void TombraSportsReportEstimGridViewController::setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) {
    auto* title = new TombraSportsNavigationHeader;
    title->configure(header);
    navigationItem().setTitleView(title);
}

// The loader is kept because isShowingLoader reads it, and the presenter accepts an answer only
// while it is set.
void TombraSportsReportEstimGridViewController::showLoader() { m_loader = TombraSportsLoadingPresentation::show(*this); }

// The completion carries the handling of the estimate, so it must reach the dismissal for the
// result to be shown.
void TombraSportsReportEstimGridViewController::dismissLoader(std::function<void()> completion) {
    TombraSportsLoadingPresentation::dismiss(m_loader, std::move(completion));
}

void TombraSportsReportEstimGridViewController::showReports(const std::vector<TombraSportsReportUIModel>& reports) {
    using namespace R::string::tombraSports;
    // Stored even when empty: an optional holding an empty list still counts as an answer, so the
    // next tap is tracked as a repeat although the button is back to its first title.
    m_reports = reports;
    m_reportsView->configure(reports);
    m_reportsView->setVisible(!reports.empty());
    m_warning->setVisible(!reports.empty());
    m_estimateButton->setTitle(QString::fromStdString(reports.empty() ? tombrasportsReportEstimatorFooterEstimate()
                                                                      : tombrasportsReportEstimatorFooterRefresh()));
    // Last, since the scroll distance depends on the footer's height once the table and warning
    // have been shown or hidden.
    scrollToFooter();
}

// Moves by the least distance that shows the whole footer, and not at all if it is already in
// view.
void TombraSportsReportEstimGridViewController::scrollToFooter() {
    // The footer re-fitted to what it now shows, and the scroll range with it, before aiming.
    QWidget* content = m_scroll->widget();
    m_footer->layout()->activate();
    content->layout()->activate();
    QEvent fit(QEvent::LayoutRequest);
    // Sent rather than posted, so the scroll area updates its range now and not on a later pass of
    // the event loop; the maximum used below would otherwise be out of date.
    QCoreApplication::sendEvent(m_scroll, &fit);
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const QRect frame(m_footer->mapTo(content, QPoint(0, 0)), m_footer->size());
    const int viewport = m_scroll->viewport()->height();
    int target = bar->value();
    // QRect's bottom() is top + height - 1, hence the + 1. With a viewport of 600 at value 0 and a
    // footer at 900 that is 300 high, the edge is 1200 and the target 600.
    if (frame.bottom() + 1 > target + viewport) target = frame.bottom() + 1 - viewport;
    // A footer taller than the viewport shows from its top.
    if (frame.top() < target) target = frame.top();
    target = std::clamp(target, bar->minimum(), bar->maximum());
    if (target == bar->value()) return;
    platform::ui::Animations::animateProperty(bar, "value", target, platform::ui::Animations::transitionDuration);
}

void TombraSportsReportEstimGridViewController::showErrorAlert(const std::string& title, const std::string& message,
                                                               const std::string& primaryTitle,
                                                               std::function<void()> primaryAction,
                                                               const std::optional<std::string>& secondaryTitle) {
    // The namespace is spelled out because this method hides the free function of the same name.
    quorva::showErrorAlert(*this, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle), std::move(primaryAction),
                           secondaryTitle ? std::optional(QString::fromStdString(*secondaryTitle)) : std::nullopt);
}

}  // namespace quorva
