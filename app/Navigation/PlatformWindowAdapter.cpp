/*
 * Puts the coordinator's decisions onto the real window: appearance, root screen, background
 * colour and retirement of visible screens. The appearance is either fixed or follows the desktop,
 * whose scheme is read at once and again whenever its change handler fires. The root is either a
 * factory screen or a tab bar's controller, and the adapter remembers which, so that the same tab
 * bar is not installed twice. Two event-filter helpers tie deferred work and background painting
 * to the window's paint events. Links are handed to the desktop opener.
 */
#include "app/Navigation/PlatformWindowAdapter.h"

#include "app/Navigation/PlatformTabBarAdapter.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/ui/DesktopOpener.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtGui/QPainter>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <functional>
#include <utility>

namespace quorva {

namespace {

// Runs its work once, after anything of the window next paints: joining the session bus loads
// the bus library and starts its thread, which the first frame need not wait for.
class AfterNextPaint final : public QObject {
public:
    // Being a child of the window, the helper is destroyed with it even if no paint ever comes. It
    // filters the whole application because the first paint may go to a child widget, not the
    // window itself.
    AfterNextPaint(QWidget& window, std::function<void()> work)
        : QObject(&window), m_window(window), m_work(std::move(work)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_work && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            // A filter runs before the widget gets its event, so at this point nothing is painted
            // yet. Queuing lets the paint finish first, and the call is dropped if the helper is
            // destroyed meanwhile. Emptying m_work prevents a second run.
            QMetaObject::invokeMethod(
                this,
                [this, work = std::exchange(m_work, nullptr)] {
                    deleteLater();
                    work();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_work;
};

// Paints the window itself with a named colour, looked up at each paint so that it follows the
// appearance. Painted rather than set in the palette: the screens inherit the window's palette
// and must keep the look's own background.
class NamedBackground final : public QObject {
public:
    NamedBackground(QWidget& window, ColorResource color) : QObject(&window), m_window(window), m_color(color) {
        window.installEventFilter(this);
        window.update();
    }
    void setColor(ColorResource color) {
        m_color = color;
        m_window.update();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window) return false;
        if (event->type() == QEvent::StyleChange) m_window.update();
        if (event->type() == QEvent::Paint) {
            // This fill happens before the window handles the same paint event, which still
            // reaches it because the filter returns false. A colour that cannot be resolved paints
            // nothing.
            if (const auto color = ResourceLookup::color(m_color)) QPainter(&m_window).fillRect(m_window.rect(), *color);
        }
        return false;
    }

private:

    QWidget& m_window;
    ColorResource m_color;
};

}  // namespace

PlatformWindowAdapter::PlatformWindowAdapter(platform::ui::Window& window, std::shared_ptr<const AppScreenFactory> screens)
    : m_window(window), m_screens(std::move(screens)), m_desktopScheme(std::make_unique<platform::ui::DesktopColorScheme>()) {
    m_desktopScheme->setChangeHandler([this] {
        // Desktop changes are ignored while a fixed light or dark style is chosen; the flag is
        // read at each change, so returning to unspecified makes them count again.
        if (m_followsDesktop) followDesktop();
    });
}

void PlatformWindowAdapter::setInterfaceStyle(AppInterfaceStyle style) {
    m_followsDesktop = style == AppInterfaceStyle::unspecified;
    if (m_followsDesktop) {
        if (!m_desktopSchemeAsked) {
            m_desktopSchemeAsked = true;
            // Started once per adapter, however often the style is set. The guarded pointer covers
            // an adapter destroyed before the window's next paint, in which case nothing is
            // started.
            new AfterNextPaint(m_window, [scheme = QPointer<platform::ui::DesktopColorScheme>(m_desktopScheme.get())] {
                if (scheme) scheme->start();
            });
        }
        return followDesktop();
    }
    // The whole running app recolours: every window, the palette, the named colours and images.
    switchAppearance(style == AppInterfaceStyle::dark ? Appearance::dark : Appearance::light);
}

void PlatformWindowAdapter::followDesktop() {
    const auto scheme = m_desktopScheme->scheme();
    // No scheme is known, for instance before the deferred start has had an answer, so the system
    // appearance stands in.
    if (!scheme) return switchAppearance(systemAppearance());
    switchAppearance(*scheme == platform::ui::ColorScheme::dark ? Appearance::dark : Appearance::light);
}

void PlatformWindowAdapter::setRoot(const AppScreen& screen) {
    // A screen that cannot be made leaves the window as it is.
    auto made = m_screens->make(screen);
    if (!made) return;
    m_window.setRootViewController(std::move(made));
    // Forgetting the tab bar lets the same one be installed again later; otherwise the equality
    // check in the other setRoot would skip it.
    m_rootTabBar.reset();
    m_rootIsSplash = screen.kind == AppScreen::Kind::splash;
}

void PlatformWindowAdapter::setRoot(const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) {
    if (m_rootTabBar == tabBar) return;
    // The window needs a controller, which the coordinator's interface does not offer. A null tab
    // bar, or one without this view, leaves the current root in place.
    const auto* view = dynamic_cast<const AppCoordinatorTabBarView*>(tabBar.get());
    if (!view) return;
    m_window.setRootViewController(view->rootViewController());
    m_rootTabBar = tabBar;
    m_rootIsSplash = false;
}

void PlatformWindowAdapter::setBackgroundColor(const ColorResource& color) {
    // The cast relies on m_background being assigned only below. Reusing the painter avoids
    // stacking several filters that would each fill the window.
    if (m_background) return static_cast<NamedBackground*>(m_background.data())->setColor(color);
    m_background = new NamedBackground(m_window, color);
}

void PlatformWindowAdapter::retireVisibleScreens() {
    const auto root = m_window.rootViewController();
    if (!root) return;
    // Dismissed before the search, so the topmost controller is looked up after the presented page
    // has been told to go.
    if (root->presentedViewController()) root->dismiss(false);
    if (auto* top = ViewControllerHelpers::topMostViewController(root.get())) {
        top->viewDidDisappear(false);
        top->didMove(nullptr);
    }
}

void DesktopSystemServices::open(const platform::Url& url) { openReportingSuccess(url, {true, true, false}); }

bool DesktopSystemServices::openReportingSuccess(const platform::Url& url, platform::DesktopHandOffRule::Accepts accepts) {
    return platform::ui::DesktopOpener::open(url, accepts);
}

void DesktopSystemServices::openSystemSettings() {
    DLog::info("No system settings page to open on the desktop", QUORVA_LOG_SITE);
}

}  // namespace quorva
