/*
 * Builds the splash widgets in code and shows either the loading ring or the error view, as the
 * presenter or a retry asks. The chain starts in viewDidLoad(), before the presenter is given the
 * view in viewWillAppear(); viewWillDisappear() takes it away again. While the screen is up, a
 * timer polls the network, and both a regained connection and the retry button lead to retry().
 * The flag m_isLoading ties these together: it selects the visible view and stops the poll from
 * starting a second run beside one in progress.
 */
#include "app/Feature/SplashScreen/Presentation/SplashScreenViewController.h"

#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Loaders/LottieAnimationView.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/CircularProgress.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "widgetshared/AppConstants.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {
// A connection that comes back is noticed at the next poll, so up to about two seconds later.
constexpr int kReachabilityPollMilliseconds = 2000;
constexpr int kRingSize = 56;
constexpr int kAnimationSize = 180;

QString qs(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

SplashScreenViewController::SplashScreenViewController(std::shared_ptr<SplashScreenPresenterProtocol> presenter,
                                                       Services services)
    : m_presenter(std::move(presenter)), m_services(std::move(services)) {}

SplashScreenViewController::~SplashScreenViewController() {
    // The presenter is shared and keeps a plain pointer to this view, so a presenter that outlives
    // the screen must not be left with a dangling one.
    if (m_presenter) m_presenter->detachView();
}

// The root owns the widgets through Qt's parent chain; the members only point at them. They are
// null until this has run, which is why the setters called by the presenter check them first.
void SplashScreenViewController::loadView() {
    auto* root = new GradientView(GradientView::Brand::gradient1);
    m_root = root;
    platform::ui::setAccessibilityIdentifier(root, "vod.evidavozide.splashScreen");
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(24, 48, 24, 24);
    column->setSpacing(16);
    // This stretch and the one of 3 further down share the spare height: of 100 spare pixels, 40
    // go above the animation and 60 between the error view and the partners.
    column->addStretch(2);

    m_animationView = new LottieAnimationView(root);
    m_animationView->setFixedSize(kAnimationSize, kAnimationSize);
    m_animationView->loopsForever = true;
    platform::ui::setAccessibilityIdentifier(m_animationView, "vod.evidavozide.splashScreen.animation");
    column->addWidget(m_animationView, 0, Qt::AlignHCenter);

    m_loadingView = new QWidget(root);
    platform::ui::setAccessibilityIdentifier(m_loadingView, "vod.evidavozide.splashScreen.loadingView");
    auto* loading = new QVBoxLayout(m_loadingView);
    loading->setContentsMargins(0, 0, 0, 0);
    m_progressView = new CircularProgress(m_services.mainQueue, m_loadingView);
    m_progressView->setFixedSize(kRingSize, kRingSize);
    m_progressView->outlineColor = QColor(Qt::white);
    m_progressView->borderColor = QColor(255, 255, 255, 60);
    m_progressView->thickness = 12;
    platform::ui::setAccessibilityIdentifier(m_progressView, "vod.evidavozide.splashScreen.progress");
    loading->addWidget(m_progressView, 0, Qt::AlignHCenter);
    column->addWidget(m_loadingView);

    // Neither this view nor the loading view is hidden here; setLoading() in viewDidLoad() makes
    // the first choice between them.
    m_errorView = new QWidget(root);
    platform::ui::setAccessibilityIdentifier(m_errorView, "vod.evidavozide.splashScreen.errorView");
    auto* error = new QVBoxLayout(m_errorView);
    error->setContentsMargins(0, 0, 0, 0);
    error->setSpacing(12);
    auto* errorLabel = new ZNTLabel(m_errorView);
    errorLabel->setTextStyle(ZNTTextStyle::m_14_semibold_white);
    errorLabel->setTextAlignment(Qt::AlignHCenter);
    errorLabel->setText(qs(R::string::common::error()));
    platform::ui::setAccessibilityIdentifier(errorLabel, "vod.evidavozide.splashScreen.error.title");
    error->addWidget(errorLabel, 0, Qt::AlignHCenter);
    m_retryButton = new QPushButton(qs(R::string::common::retry()), m_errorView);
    m_retryButton->setCursor(Qt::PointingHandCursor);
    m_retryButton->setMinimumSize(160, 40);
    platform::ui::setAccessibilityIdentifier(m_retryButton, "vod.evidavozide.splashScreen.retry");
    connect(m_retryButton, &QPushButton::clicked, this, [this] { retry(); });
    error->addWidget(m_retryButton, 0, Qt::AlignHCenter);
    column->addWidget(m_errorView);

    column->addStretch(3);
    m_partnersLabel = new ZNTLabel(root);
    m_partnersLabel->setTextStyle(ZNTTextStyle::m_12_medium_white);
    m_partnersLabel->setTextAlignment(Qt::AlignHCenter);
    // Stays hidden until showPartners() gets at least one logo, so the title never stands above an
    // empty row.
    m_partnersLabel->hide();
    column->addWidget(m_partnersLabel, 0, Qt::AlignHCenter);
    m_partnersStackView = new QWidget(root);
    platform::ui::setAccessibilityIdentifier(m_partnersStackView, "vod.evidavozide.splashScreen.partners");
    m_partnersLayout = new QHBoxLayout(m_partnersStackView);
    m_partnersLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_partnersStackView, 0, Qt::AlignHCenter);

    m_appVersionLabel = new ZNTLabel(root);
    m_appVersionLabel->setTextStyle(ZNTTextStyle::m_10_semibold_white);
    m_appVersionLabel->setTextAlignment(Qt::AlignHCenter);
    platform::ui::setAccessibilityIdentifier(m_appVersionLabel, "vod.evidavozide.splashScreen.appVersion");
    column->addWidget(m_appVersionLabel, 0, Qt::AlignHCenter);
    setView(root);
}

void SplashScreenViewController::viewDidLoad() {
    setUpGradient();
    m_animationView->setAnimation(R::hostingBundle().pathForResource("splash_animation", "json"));
    m_animationView->play();
    // The presenter's states reach the view only once it is attached (will appear).
    if (m_presenter) m_presenter->start();
    // Hides the error view for the first run and sets the flag that checkReachability() reads.
    setLoading(true);
    m_retryButton->setStyleSheet(
        "QPushButton { color: white; background: transparent; border: 1px solid white; border-radius: 3px; "
        "padding: 8px 16px; }");
    m_partnersLabel->setText(qs(R::string::splashScreen::partnersTitle()));
    platform::ui::setAccessibilityIdentifier(m_partnersLabel, "vod.evidavozide.splashScreen.partners.title");
}

void SplashScreenViewController::setUpGradient() {
    // x stays at 0 while y goes from 0 to 1, so the colours run from top to bottom.
    m_root->layer().startPoint = QPointF(0, 0);
    m_root->layer().endPoint = QPointF(0, 1);
    m_root->refreshColors();
    // With five logos there are four gaps, so a small screen saves 4 × 8 = 32 pixels of width.
    m_partnersLayout->setSpacing(ZNTWidgetCommon::AppConstants::isSmallScreen() ? 0 : 8);
}

void SplashScreenViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_presenter) {
        // Attaching comes first, as the presenter's viewWillAppear() writes the version text
        // through the view.
        m_presenter->attachView(this);
        m_presenter->viewWillAppear();
    }
    if (m_services.isNetworkReachable) {
        // A fresh baseline on each appearance, so a connection that came back while the screen was
        // hidden does not count as regained. Without the reachability service no timer is made,
        // and the button is the only way to retry.
        m_wasReachable = m_services.isNetworkReachable();
        // The timer is made once and reused on later appearances; a second one would double the
        // polls.
        if (!m_reachabilityTimer) {
            m_reachabilityTimer = new QTimer(this);
            m_reachabilityTimer->setInterval(kReachabilityPollMilliseconds);
            connect(m_reachabilityTimer, &QTimer::timeout, this, [this] { checkReachability(); });
        }
        m_reachabilityTimer->start();
    }
}

void SplashScreenViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (m_presenter) m_presenter->viewDidAppear();
}

void SplashScreenViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // The chain may still be running; from here on its states no longer touch the widgets, though
    // completion still routes.
    if (m_presenter) m_presenter->detachView();
    if (m_reachabilityTimer) m_reachabilityTimer->stop();
}

void SplashScreenViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->viewDidDisappear();
}

void SplashScreenViewController::checkReachability() {
    if (!m_services.isNetworkReachable) return;
    const bool reachable = m_services.isNetworkReachable();
    // Only the change from unreachable to reachable counts: polls reading false, true, true give
    // one retry, at the second.
    const bool regained = reachable && !m_wasReachable;
    m_wasReachable = reachable;
    if (regained && !m_isLoading) retry();
}

void SplashScreenViewController::retry() {
    // The loading view is shown before the chain starts; the other way round, a failure reported
    // during start() would have its error view hidden again.
    setLoading(true);
    if (m_presenter) m_presenter->start();
}

void SplashScreenViewController::setProgress(float percent) {
    if (m_progressView) m_progressView->setProgress(percent);
}

void SplashScreenViewController::setAppVersionText(const std::string& text) {
    if (m_appVersionLabel) m_appVersionLabel->setText(qs(text));
}

void SplashScreenViewController::setLoading(bool isLoading) {
    // The flag is set even when the views do not exist yet, so the reachability check can rely on
    // it.
    m_isLoading = isLoading;
    if (!m_errorView || !m_loadingView) return;
    m_errorView->setVisible(!isLoading);
    m_loadingView->setVisible(isLoading);
}

void SplashScreenViewController::showPartners(const std::vector<SplashScreenPartnerUIModel>& partners) {
    if (!m_partnersLayout) return;
    m_partnersLabel->setVisible(!partners.empty());
    // Taking item 0 moves the others up, so the loop ends with null once the row is empty. A taken
    // item belongs to the caller and does not own its widget, hence the two separate deletions;
    // without them a retry would add a second set of logos.
    while (auto* item = m_partnersLayout->takeAt(0)) {
        if (auto* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    for (const auto& partner : partners) {
        auto* logo = new RemoteImageView(m_partnersStackView);
        logo->setFixedSize(kPartnerLogoWidth, kPartnerLogoHeight);
        logo->setScaledContents(false);
        logo->setAlignment(Qt::AlignCenter);
        platform::ui::setAccessibilityIdentifier(logo, "vod.evidavozide.splashScreen.partners.logo");
        m_partnersLayout->addWidget(logo);
        // Applies the layout now and not at the next pass of the event loop, so the logo has its
        // place before its image is requested.
        m_partnersLayout->activate();
        logo->setRemoteImage(partner.imageUrl.absoluteString());
    }
}

void SplashScreenViewController::openURL(const platform::Url& url) {
    // The url has to be opened first, since the next call ends the process.
    if (m_services.openUrl) m_services.openUrl(url);
    if (m_services.exitProcess) m_services.exitProcess(0);
}

void SplashScreenViewController::showErrorAlert(const std::string& title, const std::string& message,
                                                const std::string& primaryTitle, std::function<void()> primaryAction) {
    // The namespace is spelled out because the member of the same name hides the free function.
    quorva::showErrorAlert(*this, qs(title), qs(message), qs(primaryTitle), std::move(primaryAction));
}

}  // namespace quorva
