/*
 * Runs the onboarding as a pager filled by a presenter. Whenever the screen is about to appear, it
 * registers itself as the presenter's view and asks for pages; display() turns them into page
 * controllers, and the pager then asks this object for neighbours and reports swipes back to it.
 * m_pages and m_currentPage are the shared state that decides the neighbours, the dots and the
 * close button. A swipe's target is noted when it starts and becomes the current page only if it
 * succeeds.
 */
#include "app/Feature/Onboarding/Presentation/OnboardingViewController.h"

#include "app/Feature/Onboarding/Presentation/OnboardingPageViewController.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/TextCase.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

OnboardingViewController::OnboardingViewController(bool isUpdated, std::shared_ptr<OnboardingPresenterProtocol> presenter)
    : m_isUpdated(isUpdated), m_presenter(std::move(presenter)) {}

// The root must be a GradientView, since traitCollectionDidChange() casts view() to that type with
// a static_cast.
void OnboardingViewController::loadView() {
    auto* background = new GradientView(GradientView::Brand::gradient1);
    background->layer().startPoint = QPointF(0, 0);
    background->layer().endPoint = QPointF(0, 1);
    setView(background);
}

void OnboardingViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.onboarding"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 32);
    layout->setSpacing(16);
    m_pageViewControllerContainer = new QWidget(root);
    layout->addWidget(m_pageViewControllerContainer, 1);

    m_closeButton = new PrimaryButton(root);
    m_closeButton->setObjectName(QStringLiteral("vod.evidavozide.onboarding.close"));
    m_closeButton->setFixedHeight(48);
    m_closeButton->setTitle(QString::fromStdString(
        ZNTDesignSystem::uppercased(R::string::common::close(), R::applicationLocale().c_str())));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(24, 0, 24, 0);
    buttonRow->addWidget(m_closeButton);
    layout->addLayout(buttonRow);
    // The button's room is kept while it is hidden, so the pages do not jump on the last one.
    QSizePolicy keepsRoom = m_closeButton->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    m_closeButton->setSizePolicy(keepsRoom);
    // The button is also the context object, so the connection goes away with it.
    QObject::connect(m_closeButton, &QAbstractButton::clicked, m_closeButton, [this] { onTouchUpInsideClose(); });

    ViewControllerHelpers::addChild(*this, m_pageViewController, *m_pageViewControllerContainer);
    m_pageViewController->dataSource = this;
    m_pageViewController->delegate = this;
    m_pageViewController->setPageControlDataSource(this);
    pageControl()->setObjectName(QStringLiteral("vod.evidavozide.onboarding.pageControl"));
    // The pages lie on the gradient.
    m_pageViewController->letBackgroundThrough();
    m_currentPage = 0;
    updateCloseButton();
}

void OnboardingViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // setView() must come before loadPages(), as the presenter drops the load when its weak view
    // cannot be locked. shared_from_this() needs a shared_ptr that already owns this controller,
    // so this cannot move to the constructor.
    m_presenter->setView(std::weak_ptr<OnboardingViewProtocol>(
        std::static_pointer_cast<OnboardingViewController>(shared_from_this())));
    m_presenter->loadPages(m_isUpdated);
}

void OnboardingViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // An empty view makes a later loadPages() return without effect until the next appearance sets
    // it again.
    if (m_presenter) m_presenter->setView({});
}

void OnboardingViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    static_cast<GradientView*>(view())->refreshColors();
}

// Each display starts the pager again on its first page.
void OnboardingViewController::display(const std::vector<OnboardingPage>& pages) {
    loadViewIfNeeded();
    m_pages.clear();
    for (const OnboardingPage page : pages) m_pages.push_back(std::make_shared<OnboardingPageViewController>(page));
    // An index noted for the old pages means nothing among the new ones.
    m_pendingIndex.reset();
    m_currentPage = 0;
    if (!m_pages.empty()) {
        m_pageViewController->setViewController(m_pages.front(), ZNTPageViewControllerNavigationDirection::forward, false);
    }
    m_pageViewController->updatePageControl();
    updateCloseButton();
}

std::optional<int> OnboardingViewController::indexOf(const PageController& page) const {
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    // Pages match by pointer, so one built by an earlier display() is not found and gives nullopt,
    // as a null page does.
    if (!page || found == m_pages.end()) return std::nullopt;
    return static_cast<int>(found - m_pages.begin());
}

PageController OnboardingViewController::viewControllerBefore(ZNTPageViewController&, const PageController& page) {
    const auto index = indexOf(page);
    if (!index || *index == 0) return nullptr;
    return m_pages[static_cast<std::size_t>(*index - 1)];
}

PageController OnboardingViewController::viewControllerAfter(ZNTPageViewController&, const PageController& page) {
    const auto index = indexOf(page);
    if (!index || *index + 1 >= static_cast<int>(m_pages.size())) return nullptr;
    return m_pages[static_cast<std::size_t>(*index + 1)];
}

void OnboardingViewController::willStartScrollingTo(ZNTPageViewController&, const PageController& page) {
    if (m_pages.empty()) return;
    // A page that is not in m_pages stores nullopt, and then didFinishScrollingTo() leaves
    // m_currentPage alone.
    m_pendingIndex = indexOf(page);
}

// An interrupted swipe leaves the dots where they were.
void OnboardingViewController::didFinishScrollingTo(ZNTPageViewController&, const PageController&, bool transitionSuccessful) {
    if (!transitionSuccessful) return;
    if (m_pendingIndex) m_currentPage = *m_pendingIndex;
    updateCloseButton();
}

// Shows the button on the last page only: with 3 pages when m_currentPage is 2, with a single page
// at once, and with no pages not at all, as 0 is not 0 + 1.
void OnboardingViewController::updateCloseButton() {
    if (m_closeButton) m_closeButton->setVisible(static_cast<int>(m_pages.size()) == m_currentPage + 1);
}

void OnboardingViewController::onTouchUpInsideClose() {
    if (m_presenter) m_presenter->didTouchClose();
}

}  // namespace quorva
