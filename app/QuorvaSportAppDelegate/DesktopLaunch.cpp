#include "app/QuorvaSportAppDelegate/DesktopLaunch.h"

#include "app/Navigation/FeatureScreens.h"
#include "app/Navigation/MenuScreens.h"
#include "app/Navigation/NotificationSettingsScreens.h"
#include "app/Navigation/PointOfSaleMapScreen.h"
#include "app/Navigation/OpenBets/OpenBetsTab.h"
#include "app/Navigation/TombraSports/TombraSportsTab.h"
#include "app/Navigation/PlatformWindowAdapter.h"
#include "app/Navigation/TabBar/AnalyticsTabBarClickTracking.h"
#include "app/Navigation/PrivacyScreens.h"
#include "app/QuorvaSportAppDelegate/OwnLinkHandler.h"
#include "app/QuorvaSportAppDelegate/FrameWatch.h"
#include "app/QuorvaSportAppDelegate/UserNotificationCenter.h"
#include "app/Utils/Images/ImageDiskCache.h"
#include "app/Utils/Images/ImageManager.h"
#include "app/Utils/Images/RemoteImageLoader.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Views/MainScreen.h"
#include "designsystem/ZNTFontRegistry.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/WebView.h"
#include "widgetshared/AppConstants.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

namespace quorva {

// Tells the quiet steps of each touch of the player's, while they wait.
class DesktopLaunch::InputWatch final : public QObject {
public:
    explicit InputWatch(QuietSteps& steps) : m_steps(steps) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
                m_steps.noteInput();
                break;
            default:
                break;
        }
        // Watching every event costs only while something waits.
        if (m_steps.isDone()) QCoreApplication::instance()->removeEventFilter(this);
        return QObject::eventFilter(watched, event);
    }

private:
    QuietSteps& m_steps;
};

DesktopLaunch::DesktopLaunch(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                             const AppEnvironment::Sources& sources) {
    m_window.setObjectName("quorva.mainWindow");
    m_window.setWindowTitle("Quorva Sport");
    m_window.resize(390, 844);
    MainScreen::adopt(m_window);
    m_environment = AppEnvironment::make(std::move(mainQueue), sources, [this](AppCoordinator::Dependencies dependencies) {
        DesktopNavigation::TabBarServices tabBar{
            [] { return ServiceLocator::require<ZNTTabBarPresenterProtocol>(); },
            std::make_shared<AnalyticsTabBarClickTracking>(ServiceLocator::require<AnalyticsDataSourceProtocol>()),
            [](AppCoordinatorProtocol& coordinator) { return makeSideMenu(coordinator); }};
        m_navigation = std::make_unique<DesktopNavigation>(m_window, std::move(dependencies), std::move(tabBar));
        // Called once the modules have registered, when the launch resolves the coordinator.
        registerFeatureScreens(m_navigation->screens(), m_environment, m_navigation->coordinator());
        registerMenuScreens(m_navigation->screens());
        registerNotificationSettingsScreens(m_navigation->screens(), m_environment, m_navigation->coordinator());
        registerPointOfSaleMapScreen(m_navigation->screens(), m_environment);
        registerHomeTab(*m_navigation, m_environment);
        registerSportsTab(*m_navigation);
        registerBoostedOddsTab(*m_navigation, m_environment);
        registerOpenBetsTab(*m_navigation, m_environment);
        registerTombraSportsTab(*m_navigation, m_environment);
        installBetSlipArea(*m_navigation, m_environment);
        installFloatingButton(*m_navigation);
        installScanScreens(*m_navigation);
        installPrivacyScreens(*m_navigation, m_environment);
        return m_navigation->coordinator();
    });
    // The local stand-in's pages, plain http on this machine, may go to the browser too.
    platform::ui::DesktopOpener::setTrustsPlainLoopback(m_environment.deployment->isLocalStandIn());
    platform::ui::DesktopOpener::setOwnScheme(std::string(ZNTWidgetCommon::AppConstants::urlScheme));
    m_environment.openUrl = [](const platform::Url& url, platform::DesktopHandOffRule::Accepts accepts) {
        return DesktopSystemServices::openReportingSuccess(url, accepts);
    };
    m_frames = std::make_unique<FrameWatch>(m_window);
    m_environment.afterNextFrame = [watch = QPointer<FrameWatch>(m_frames.get())](std::function<void()> work) {
        if (watch) watch->afterNextFrame(std::move(work));
    };
    m_environment.afterNextTabFrame = [watch = QPointer<FrameWatch>(m_frames.get())](std::function<void()> work) {
        if (watch) watch->afterNextTabFrame(std::move(work));
    };
    platform::RemoteConfig::setShared(m_environment.remoteConfig);
}

DesktopLaunch::~DesktopLaunch() = default;

CompositionRoot::UserInterfaceSetUp DesktopLaunch::userInterface(std::filesystem::path imageCacheFolder) const {
    const AppEnvironment& env = m_environment;
    const bool clearImageCache = env.configurations->debug && env.configurations->debug->clearImageCache();
    return {// The desktop's text fields need no keyboard avoidance, and rlottie has no process-wide settings.
            nullptr,
            [&env, clearImageCache, folder = std::move(imageCacheFolder)] {
                // The cache's synced writes wait on a queue of their own, off the main thread and
                // clear of the offer's reads.
                ImageManager::setup(std::make_shared<RemoteImageLoader>(
                                        env.transport, std::make_shared<ImageDiskCache>(folder, env.clock), env.mainQueue,
                                        std::make_shared<platform::SerialQueue>("quorva.images")),
                                    clearImageCache);
            },
            nullptr, [] { ZNTDesignSystem::ZNTFontRegistry::registerFonts(); }};
}

void DesktopLaunch::start(CompositionRoot::UserInterfaceSetUp userInterface, const LaunchOptions& options,
                          std::chrono::milliseconds notificationCheck) {
    m_delegate = CompositionRoot::makeDelegate(m_environment, std::move(userInterface));
    m_lifecycle = std::make_shared<DesktopAppLifecycle>(m_window, m_delegate);
    // Copies of the environment outlive the launch (a download finishing as the app quits).
    m_environment.isInBackground = [lifecycle = std::weak_ptr<DesktopAppLifecycle>(m_lifecycle)] {
        const auto current = lifecycle.lock();
        return current && current->state() == DesktopAppLifecycle::State::background;
    };
    m_delegate->didFinishLaunching(options);
    // The browser engine's start is a long turn of the main thread: made at quiet moments once the
    // tab bar shows, it is not waited for by the first statistics page, nor is the first page's
    // own start (its renderer process), readied after it for that page to take.
    m_quietSteps = std::make_unique<QuietSteps>(m_environment.mainQueue, kEngineStartQuiet,
                                                [] { return platform::ui::Animations::running() > 0; });
    m_inputWatch = std::make_unique<InputWatch>(*m_quietSteps);
    // The page made ahead goes with the window when no statistics page took it.
    m_frames->afterNextTabFrame([steps = m_quietSteps.get(), window = QPointer<QWidget>(&m_window)] {
        steps->run({[] { platform::ui::WebView::loadEngine(); }, [] { platform::ui::WebView::startEngine(true); },
                    [window] {
                        if (window) platform::ui::WebView::readyPage(true, *window);
                    }});
    });
    m_ownLinks = std::make_unique<OwnLinkHandler>(
        QString::fromUtf8(ZNTWidgetCommon::AppConstants::urlScheme.data(), static_cast<int>(ZNTWidgetCommon::AppConstants::urlScheme.size())),
        [delegate = std::weak_ptr<QuorvaSportAppDelegate>(m_delegate)](const QUrl& url) {
            if (const auto app = delegate.lock()) app->openUrl(platform::Url(url.toString(QUrl::FullyEncoded).toStdString()));
        });
    // Due local notifications: a banner over the window, and the desktop's own when the session has the service.
    m_desktopNotifications =
        std::make_unique<platform::DesktopNotificationService>(QString(), QApplication::applicationName());
    m_localNotifications = std::make_unique<LocalNotificationDelivery>(
        ServiceLocator::require<platform::LocalNotificationCenter>(), &m_window, m_desktopNotifications.get(),
        [](const std::string& category) {
            std::vector<std::pair<std::string, std::string>> actions;
            for (const auto& declared : UserNotificationCenter::current().categories()) {
                if (declared.identifier != category) continue;
                for (const auto& action : declared.actions) actions.emplace_back(action.identifier, action.title);
            }
            return actions;
        },
        [](const NotificationResponse& response) {
            if (const auto answering = UserNotificationCenter::current().delegate()) answering->didReceive(response, nullptr);
        });
    m_localNotifications->start(notificationCheck);
}

}  // namespace quorva
