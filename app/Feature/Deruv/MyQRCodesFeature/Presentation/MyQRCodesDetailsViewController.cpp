/*
 * Shows ticket pages in a pager and keeps the title, arrows and page counter in step with the page
 * in view. The presenter drives it: display builds one ticket controller per model, and update
 * replaces a single model and its ticket. Arrow taps and swipes both end in didShowPage, which
 * refreshes the surrounding widgets and reports the page to the presenter if its code image is
 * there. Models and tickets sit in two vectors of the same order, so one index serves both. The
 * widgets must exist before the presenter is attached, since its calls write straight into them.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesSectionHeaderView.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quorva {

MyQRCodesDetailsViewController::MyQRCodesDetailsViewController(std::shared_ptr<MyQRCodesDetailsPresenter> presenter,
                                                               std::optional<std::string> firstSelectedBetSlipId,
                                                               std::function<void()> close)
    : m_presenter(std::move(presenter)),
      m_firstSelectedBetSlipId(std::move(firstSelectedBetSlipId)),
      m_close(std::move(close)),
      m_pageViewController(std::make_shared<ZNTPageViewController>()) {}

// The presenter and the pager are held by shared pointers and may outlive this object, so each
// link back to it is cut here. Without this, a late presenter update or pager callback would reach
// a destroyed screen.
MyQRCodesDetailsViewController::~MyQRCodesDetailsViewController() {
    m_presenter->detachView();
    m_pageViewController->dataSource = nullptr;
    m_pageViewController->delegate = nullptr;
}

void MyQRCodesDetailsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // Screens pushed over this one show a bare back chevron.
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    QWidget* root = view();
    root->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.details"));
    CartViewStyle::fill(*root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(8);

    auto* bar = new QWidget(root);
    bar->setFixedHeight(48);
    CartViewStyle::fill(*bar, MyQRCodesSectionHeaderView::barColor());
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(8, 0, 8, 0);
    auto* back = new QPushButton(QStringLiteral("‹"), bar);
    back->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
    back->setFlat(true);
    back->setFixedSize(40, 40);
    back->setStyleSheet(QStringLiteral("color: white; font-size: 28px; border: none;"));
    m_titleLabel = new QLabel(bar);
    m_titleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.details.title"));
    barLayout->addWidget(back);
    barLayout->addWidget(m_titleLabel, 1);
    // Balances the 40-pixel back button on the other side, so the centred title sits near the
    // middle of the bar rather than of the space left over.
    barLayout->addSpacing(40);
    layout->addWidget(bar);
    // The close function may be empty, as when the gallery builds this screen with nullptr; the
    // button then does nothing.
    connect(back, &QPushButton::clicked, this, [this] {
        if (m_close) m_close();
    });

    m_pageViewController->dataSource = this;
    m_pageViewController->delegate = this;
    addChild(m_pageViewController);
    layout->addWidget(m_pageViewController->view(), 1);

    auto* arrows = new QHBoxLayout;
    arrows->setContentsMargins(16, 0, 16, 0);
    const auto arrow = [&](const char* name, const QString& text) {
        auto* button = new QPushButton(text, root);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(44, 44);
        button->setStyleSheet(QStringLiteral("color: %1; font-size: 24px; border: none;")
                                  .arg(CartViewStyle::color(R::color::content_Primary_ZNT()).name()));
        return button;
    };
    m_previousButton = arrow("ror.ozerezuzora.ravaz.qrcodes.details.previousbutton", QStringLiteral("◀"));
    m_nextButton = arrow("ror.ozerezuzora.ravaz.qrcodes.details.nextbutton", QStringLiteral("▶"));
    m_pageIndicatorLabel = new QLabel(root);
    m_pageIndicatorLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.details.pageindicator"));
    // Hidden arrows keep their room so the indicator stays centred.
    for (QWidget* keep : {static_cast<QWidget*>(m_previousButton), static_cast<QWidget*>(m_nextButton),
                          static_cast<QWidget*>(m_pageIndicatorLabel)}) {
        // The counter is in this list too: with a single page both arrows and the counter are
        // hidden, and the row still keeps its height.
        QSizePolicy policy = keep->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        keep->setSizePolicy(policy);
    }
    arrows->addWidget(m_previousButton);
    arrows->addStretch(1);
    arrows->addWidget(m_pageIndicatorLabel);
    arrows->addStretch(1);
    arrows->addWidget(m_nextButton);
    layout->addLayout(arrows);
    connect(m_previousButton, &QPushButton::clicked, this, [this] { goToPage(false); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { goToPage(true); });

    m_gamblingResponsibleLabel = new QLabel(root);
    m_gamblingResponsibleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.details.responsiblegambling"));
    m_gamblingResponsibleLabel->setWordWrap(true);
    layout->addWidget(m_gamblingResponsibleLabel);

    // Comes last because the presenter answers through display and showResponsibleGambling, which
    // use the labels, arrows and pager created above.
    m_presenter->attachView(this);
    m_presenter->viewDidLoad();
}

// The brightness service is optional. When there is one, this call is paired with
// restoreBrightness in viewWillDisappear; dropping either side leaves the display at the wrong
// level.
void MyQRCodesDetailsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto* brightness = m_presenter->brightnessSystemService()) brightness->setMaxBrightness();
}

void MyQRCodesDetailsViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (auto* brightness = m_presenter->brightnessSystemService()) brightness->restoreBrightness();
}

// Looks the requested slip up in m_data, so it is meaningful once display has filled that. With
// pages COMBINED, BOOSTED, POOL and BOOSTED requested the result is 1; with no request, or an id
// that is not among the pages, it is 0.
int MyQRCodesDetailsViewController::firstSelectedIndex() const {
    if (!m_firstSelectedBetSlipId) return 0;
    const auto found = std::find_if(m_data.begin(), m_data.end(),
                                    [&](const MyQRCodesDetailUIModel& page) { return page.betSlipId == *m_firstSelectedBetSlipId; });
    return found == m_data.end() ? 0 : static_cast<int>(found - m_data.begin());
}

// Rebuilds all tickets from scratch and opens the requested one. An empty list leaves the existing
// pages untouched and asks for the screen to be closed instead.
void MyQRCodesDetailsViewController::display(const std::vector<MyQRCodesDetailUIModel>& pages) {
    if (pages.empty()) {
        if (!m_closed && m_close) {
            // Set before the call is queued, so a second empty list cannot close the screen twice.
            // The lambda carries its own copy of the function, which stays valid even if closing
            // destroys this controller, and Qt drops the queued call if the controller is gone
            // first.
            m_closed = true;
            // Not while the screen is still being put up.
            QMetaObject::invokeMethod(this, [close = m_close] { close(); }, Qt::QueuedConnection);
        }
        return;
    }
    // From here on m_data and m_viewControllers must keep the same length and order, as an index
    // found in one is used in the other.
    m_data = pages;
    m_viewControllers.clear();
    for (const auto& page : pages) {
        m_viewControllers.push_back(std::make_shared<QRCodeTicketViewController>(
            page, QRCodeTicketViewController::Delegate{[this] { didTapRetry(); }, [this] { m_presenter->showPointOfSale(); }}));
    }
    const auto index = static_cast<std::size_t>(firstSelectedIndex());
    // This first move is not animated and has no completion, so didShowPage is called directly,
    // with no source because neither an arrow nor a swipe led here.
    m_pageViewController->setViewController(m_viewControllers[index], ZNTPageViewControllerNavigationDirection::forward, false);
    didShowPage(index, std::nullopt);
    // The request counts once: a later display call finds no id and opens on the first page.
    m_firstSelectedBetSlipId.reset();
}

// Matches by slip id and ignores a slip that has no page, which also covers an update that arrives
// before display.
void MyQRCodesDetailsViewController::update(const MyQRCodesDetailUIModel& page) {
    const auto found = std::find_if(m_data.begin(), m_data.end(),
                                    [&](const MyQRCodesDetailUIModel& shown) { return shown.betSlipId == page.betSlipId; });
    if (found == m_data.end()) return;
    const auto index = static_cast<std::size_t>(found - m_data.begin());
    // Worked out before the stored model is overwritten, as it compares the old state with the
    // new. A page that already had its image is not reported again by a further update.
    const bool becameImage = page.state.isImage() && !found->state.isImage();
    *found = page;
    m_viewControllers[index]->setData(page);
    m_viewControllers[index]->configure(page);
    // A code that arrives late is reported only on the page in view.
    if (becameImage && selectedIndex() == index) m_presenter->didShowBetSlip(page.betSlipId, std::nullopt);
}

void MyQRCodesDetailsViewController::showResponsibleGambling(const std::string& text) {
    CartViewStyle::setText(*m_gamblingResponsibleLabel, QString::fromStdString(text), ZNTTextStyle::m_12_medium_darkblue,
                           Qt::AlignCenter);
}

// Compares pointers, not contents, so a ticket from before the last display call is not found. A
// null page gives no index.
std::optional<std::size_t> MyQRCodesDetailsViewController::indexOf(const PageController& page) const {
    const auto found = std::find(m_viewControllers.begin(), m_viewControllers.end(), page);
    if (!page || found == m_viewControllers.end()) return std::nullopt;
    return static_cast<std::size_t>(found - m_viewControllers.begin());
}

// Asks the pager each time instead of keeping an index here, so there is no second copy to fall
// out of step. Empty when the pager's current controller is not one of the tickets.
std::optional<std::size_t> MyQRCodesDetailsViewController::selectedIndex() const {
    return indexOf(m_pageViewController->selectedViewController());
}

// The single place where the widgets around the pager follow the page. At index 1 of 3 both arrows
// show and the counter reads 2/3; at index 0 of 1 both arrows and the counter are hidden.
void MyQRCodesDetailsViewController::didShowPage(std::size_t index, std::optional<MyQRCodesDetailPageSource> source) {
    if (index >= m_data.size()) return;
    const std::size_t count = m_data.size();
    m_previousButton->setVisible(index != 0);
    m_nextButton->setVisible(index + 1 != count);
    m_pageIndicatorLabel->setVisible(count >= 2);
    CartViewStyle::setText(*m_pageIndicatorLabel, QStringLiteral("%1/%2").arg(index + 1).arg(count),
                           ZNTTextStyle::m_14_semibold_darkblue, Qt::AlignCenter);
    const MyQRCodesDetailUIModel& page = m_data[index];
    setTitle(page.title);
    CartViewStyle::setText(*m_titleLabel, QString::fromStdString(page.title), ZNTTextStyle::m_14_semibold_white, Qt::AlignCenter);
    // A page still without its code is not reported here; update does that if the image arrives
    // while the page is in view.
    if (page.state.isImage()) m_presenter->didShowBetSlip(page.betSlipId, source);
}

void MyQRCodesDetailsViewController::goToPage(bool forward) {
    const auto index = selectedIndex();
    if (!index) return;
    // Stops at both ends. With 3 pages, forward from index 2 gives 3 >= 3 and returns; backward
    // from 0 must return before the unsigned subtraction below would wrap round.
    if (forward ? *index + 1 >= m_viewControllers.size() : *index == 0) return;
    const std::size_t target = forward ? *index + 1 : *index - 1;
    // The arrows wait for the move to end, so two quick taps move one page.
    m_previousButton->setEnabled(false);
    m_nextButton->setEnabled(false);
    // Raised before the move starts, so didFinishScrollingTo can tell this move from a swipe
    // whenever the pager reports it.
    m_isArrowTransition = true;
    // The completion can run after the widgets are gone. This QPointer then reads null, and
    // because the lambda holds its own copy, the check does not go through `this`.
    const QPointer<QPushButton> previous = m_previousButton;
    m_pageViewController->setViewController(
        m_viewControllers[target],
        forward ? ZNTPageViewControllerNavigationDirection::forward : ZNTPageViewControllerNavigationDirection::reverse, true,
        [this, previous, target, forward](bool) {
            if (!previous) return;
            m_previousButton->setEnabled(true);
            m_nextButton->setEnabled(true);
            didShowPage(target, forward ? MyQRCodesDetailPageSource::nextArrow : MyQRCodesDetailPageSource::previousArrow);
        });
}

// A tap on one ticket collects every page in the network error state, in page order. Pages in
// other states are left out, so the list can be empty.
void MyQRCodesDetailsViewController::didTapRetry() {
    std::vector<std::string> ids;
    for (const auto& page : m_data) {
        if (page.state.isNetworkError()) ids.push_back(page.betSlipId);
    }
    m_presenter->retry(ids);
}

// Returning null tells the pager there is nothing on that side; the pages do not wrap round from
// first to last.
PageController MyQRCodesDetailsViewController::viewControllerBefore(ZNTPageViewController&, const PageController& page) {
    const auto index = indexOf(page);
    if (!index || *index == 0) return nullptr;
    return m_viewControllers[*index - 1];
}

PageController MyQRCodesDetailsViewController::viewControllerAfter(ZNTPageViewController&, const PageController& page) {
    const auto index = indexOf(page);
    if (!index || *index + 1 >= m_viewControllers.size()) return nullptr;
    return m_viewControllers[*index + 1];
}

// Nothing to do at the start of a swipe: the title and arrows change once the move has ended, as
// it may still be abandoned.
void MyQRCodesDetailsViewController::willStartScrollingTo(ZNTPageViewController&, const PageController&) {}

// The exchange stands first in the condition so that the flag is cleared by a failed move too;
// otherwise it would stay up and swallow the next real swipe. An unsuccessful swipe leaves title,
// arrows and counter as they were.
void MyQRCodesDetailsViewController::didFinishScrollingTo(ZNTPageViewController&, const PageController& page,
                                                          bool transitionSuccessful) {
    // The pager also reports the moves the arrows asked for; those were reported by the arrow.
    if (std::exchange(m_isArrowTransition, false) || !transitionSuccessful) return;
    if (const auto index = indexOf(page)) didShowPage(*index, MyQRCodesDetailPageSource::swipe);
}

}  // namespace quorva
