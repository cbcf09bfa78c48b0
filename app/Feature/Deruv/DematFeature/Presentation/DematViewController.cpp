/*
 * Lays out the bet-slip container as a header, a row of three tabs and a pager, and keeps the tabs
 * and the pager on the same page. The pages, the tabs and DematPageIndex share one order, so one
 * index serves for the three. A page asked for before the view is loaded is stored and applied in
 * viewDidLoad; later requests move the tabs and the pager directly. The presenter holds this view
 * from viewWillAppear to viewDidDisappear, and badge updates outside that time are dropped.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SwipeDownDismissal.h"
#include "platform/ui/KeyRoles.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

DematViewController::DematViewController(Pages pages, std::shared_ptr<DematPresenter> presenter,
                                         std::function<void()> reloadCart)
    : m_pages{std::move(pages.myCart), std::move(pages.myQrCodes), std::move(pages.myBets)},
      m_presenter(std::move(presenter)),
      m_reloadCart(std::move(reloadCart)),
      m_pageViewController(std::make_shared<ZNTPageViewController>()) {}

// The presenter and the pager are shared and may outlive this screen, so the plain pointers they
// hold to it are cleared here.
DematViewController::~DematViewController() {
    if (m_presenter) m_presenter->detachView();
    m_pageViewController->dataSource = nullptr;
    m_pageViewController->delegate = nullptr;
}

// The area's background is the brand gradient, running horizontally, under everything else.
void DematViewController::loadView() {
    m_gradientView = new GradientView(GradientView::Brand::gradient1);
    setView(m_gradientView);
}

// The trait change can come before loadView has made the gradient, hence the check.
void DematViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    if (m_gradientView) m_gradientView->refreshColors();
}

void DematViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // Screens pushed over this one show a bare back chevron.
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    QWidget* root = view();
    root->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.demat"));
    root->setAccessibleName(QStringLiteral("Deruv"));
    m_gradientView->layer().startPoint = {0, 0.5};
    m_gradientView->layer().endPoint = {1, 0.5};
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The grab area: the handle and the close button; a drag down on it closes the sheet.
    auto* header = new QWidget(root);
    header->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.demat.grabber"));
    header->setFixedHeight(40);
    auto* headerLayout = new QHBoxLayout(header);
    // The margins of 4 above and below leave 32 of the header's 40, just the height of the close
    // button.
    headerLayout->setContentsMargins(16, 4, 8, 4);
    auto* handle = new QWidget(header);
    handle->setFixedSize(40, 5);
    // Presses on the handle fall through to the header, which is where the drag is watched.
    handle->setAttribute(Qt::WA_TransparentForMouseEvents);
    CartViewStyle::fill(*handle, R::color::content_Divider());
    m_closeButton = new QPushButton(QStringLiteral("✕"), header);
    m_closeButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.demat.closebutton"));
    m_closeButton->setFlat(true);
    m_closeButton->setFixedSize(32, 32);
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-size: 18px; border: none; background: transparent; }")
                                     .arg(CartViewStyle::color(R::color::content_White()).name()));
    // The equal stretches centre the handle in the room left of the close button, not in the whole
    // header. Spacing aside, a header 400 wide leaves 304 to share, 152 on either side, so the
    // handle's middle is at 188 and not at 200.
    headerLayout->addStretch(1);
    headerLayout->addWidget(handle);
    headerLayout->addStretch(1);
    headerLayout->addWidget(m_closeButton);
    layout->addWidget(header);
    // Escape closes the sheet as its close button does.
    platform::ui::KeyRoles::of(*root).setEscapeButton(m_closeButton);
    // The callback is looked up when the drag happens, so it may be set after the view is loaded.
    new platform::ui::SwipeDownDismissal(*header, [this] {
        if (m_swipeDown) m_swipeDown();
    });
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        if (m_presenter) m_presenter->close();
    });

    m_segmentedControl = new TabsSegmentedControl(root);
    // The tabs must stay in the order of DematPageIndex: tab indices are used as page indices, and
    // the badge goes to the third tab.
    m_segmentedControl->setTabs({{R::string::cart::navigationTabsMyCart(), std::nullopt, "ror.ozerezuzora.ravaz.mycart.tabheader"},
                                 {R::string::cart::navigationTabsMyQRCodes(), std::nullopt,
                                  "ror.ozerezuzora.ravaz.qrcodes.tabheader"},
                                 {R::string::cart::navigationTabsMyBets(), std::nullopt, "ror.ozerezuzora.ravaz.mybets.tabheader"}},
                                false);
    m_segmentedControl->setFixedHeight(44);
    layout->addWidget(m_segmentedControl);
    // Named with its class to reach the pager's own selectPage, which takes a plain index; the one
    // declared here takes a DematPageIndex and reloads the cart when it is asked for again.
    connect(m_segmentedControl, &TabsSegmentedControl::valueChanged, this,
            [this] { ZNTTabPager::selectPage(static_cast<std::size_t>(m_segmentedControl->selectedTabIndex())); });

    m_pageViewController->dataSource = this;
    m_pageViewController->delegate = this;
    addChild(m_pageViewController);
    layout->addWidget(m_pageViewController->view(), 1);
    // The pages sit on the screens' background; the gradient shows above them only.
    CartViewStyle::fill(*m_pageViewController->view(), R::color::background_Primary());
    // Applies the page stored before loading. For myQrCodes the index is 1, which selects the
    // second tab and shows m_pages[1] without animation.
    const auto initial = static_cast<std::size_t>(m_initialPageIndex);
    m_segmentedControl->selectTab(static_cast<int>(initial));
    m_pageViewController->setViewController(m_pages[initial], ZNTPageViewControllerNavigationDirection::forward, false);
}

void DematViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Attached on each appearance and not once at loading, because viewDidDisappear detaches. The
    // badge is then read again, as the flag may have changed while the container was covered.
    m_presenter->attachView(this);
    m_presenter->refreshNewBetIndicator();
}

void DematViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->detachView();
}

// A tab tapped or a page swiped: the badge is read again once the page has settled.
void DematViewController::didFinishScrollingTo(ZNTPageViewController& pager, const PageController& page,
                                               bool transitionSuccessful) {
    ZNTTabPager::didFinishScrollingTo(pager, page, transitionSuccessful);
    if (m_presenter) m_presenter->refreshNewBetIndicator();
}

void DematViewController::showNewBetIndicator(bool isVisible) {
    // The badge may be asked for before the tabs are built; the size check also keeps index 2, my
    // bets, in range.
    if (!m_segmentedControl || !m_segmentedControl->tabs() || m_segmentedControl->tabs()->size() < 3) return;
    TabButton* bets = (*m_segmentedControl->tabs())[2];
    bets->setBadgeVisible(isVisible);
    // The identifier changes with the badge, so its state can be told from the accessibility tree.
    platform::ui::setAccessibilityIdentifier(bets, isVisible ? "ror.ozerezuzora.ravaz.mybets.tabheader.badge"
                                                             : "ror.ozerezuzora.ravaz.mybets.tabheader");
}

void DematViewController::popToRoot() {
    auto* stack = navigationController();
    if (!stack) return;
    // Screens such as bet share are presented from the stack and not from this controller, so the
    // stack is asked. What it presents goes first, then the screens pushed over the container.
    if (stack->presentedViewController()) stack->dismiss(false);
    stack->popToRootViewController(false);
}

// Before loading this is the stored page, afterwards the position in m_pages of the controller the
// pager shows. It is empty when the pager shows none of the three.
std::optional<DematPageIndex> DematViewController::selectedPage() const {
    if (!isViewLoaded()) return m_initialPageIndex;
    const auto found = std::find(m_pages.begin(), m_pages.end(), m_pageViewController->selectedViewController());
    if (found == m_pages.end()) return std::nullopt;
    return dematPageIndex(static_cast<int>(found - m_pages.begin()));
}

void DematViewController::selectPage(DematPageIndex page) {
    if (!isViewLoaded()) {
        m_initialPageIndex = page;
        return;
    }
    const int index = static_cast<int>(page);
    // Both the tab row and the pager must already be on the page. A link can fill the cart while
    // its page is showing, and as no page change follows, the cart is reloaded here.
    if (m_segmentedControl->selectedTabIndex() == index && selectedPage() == page) {
        if (page == DematPageIndex::myCart && m_reloadCart) m_reloadCart();
        return;
    }
    // Read before anything moves, so the direction is measured from the old page: from my bets, 2,
    // to the cart, 0, is reverse, and from 0 to 1 is forward. An unknown page counts as 0, which
    // gives forward.
    const auto current = static_cast<int>(selectedPage().value_or(DematPageIndex::myCart));
    m_segmentedControl->selectTab(index);
    m_pageViewController->setViewController(m_pages[static_cast<std::size_t>(index)],
                                            index < current ? ZNTPageViewControllerNavigationDirection::reverse
                                                            : ZNTPageViewControllerNavigationDirection::forward,
                                            false);
}

}  // namespace quorva
