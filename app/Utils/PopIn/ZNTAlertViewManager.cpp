/*
 * Places a pop-in over a window, fades it in and out, moves it for the keyboard and deletes it
 * once hidden. The static methods share one State: show() fills it, relayout() computes the
 * geometry from it, and the end of a fade clears what has gone. During a fade a picture of the
 * pop-in is drawn while the real widget stays hidden. A pop-in being hidden stops counting as
 * visible at once, so show() can reuse the container before the old fade ends, and the completions
 * check for that.
 */
#include "app/Utils/PopIn/ZNTAlertViewManager.h"

#include "platform/ui/KeyRoles.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/qt/QtMainQueue.h"
#include "platform/ui/Animations.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

#include <algorithm>

namespace quorva {
namespace {

using platform::ui::Animations;

constexpr double kDefaultDuration = 0.3;
constexpr double kHiddenScale = 0.9;

// The full-window container; lays the current pop-in out whenever its size changes.
class PopInContainer final : public QWidget {
public:
    using QWidget::QWidget;
    // Opacity of the dimming alone. The container paints nothing itself, and the pop-in keeps its
    // own alpha in a property.
    double alpha = 0;
    std::function<void()> onResize;

protected:
    // The dimming has no layout to follow the container, so it is resized here by hand before the
    // pop-in is placed again.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        for (QObject* child : children()) {
            if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->property("dimming").toBool()) {
                widget->setGeometry(rect());
            }
        }
        if (onResize) {
            onResize();
        }
    }
};

// Dims what lies below with the overlay colour, faded with the container's alpha.
class DimmingView final : public QWidget {
public:
    explicit DimmingView(PopInContainer* container) : QWidget(container), m_container(container) {
        // The container is declared before this class and finds its dimming children by this
        // property. Without it they would be neither resized nor repainted during a fade.
        setProperty("dimming", true);
        setObjectName("popIn.dimming");
    }
    std::function<void()> onTap;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The container's alpha multiplies the colour's own: with the fallback of 128, an alpha of
        // 0.5 paints at about 64.
        painter.setOpacity(m_container->alpha);
        painter.fillRect(rect(), ResourceLookup::color(R::color::background_Overlay()).value_or(QColor(0, 0, 0, 128)));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A press that is dragged out of the view before the release does not count as a tap.
        if (onTap && rect().contains(event->position().toPoint())) {
            onTap();
        }
    }

private:
    PopInContainer* m_container;
};

// What the static methods share. The widgets are held by QPointer because Qt may delete them with
// their parents; a pointer then reads as null, which the methods test before use.
struct State {
    QPointer<PopInContainer> containerView;
    QPointer<QWidget> backgroundView;
    QPointer<ZNTAlertView> currentAlertView;
    // Vertical shift from the container's centre, negative upwards; zero when no keyboard is up.
    double centerYConstant = 0;
    bool hasCenterYConstraint = false;
    std::vector<KeyboardNotificationCenter::Token> keyboardObservers;
    QPointer<platform::ui::Window> window;
    std::function<platform::ui::Window*()> windowProvider = [] { return platform::ui::Window::keyWindow(); };
    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
};

State& state() {
    static State s;
    return s;
}

// A pop-in fades and scales as a picture of itself. An opacity effect on the pop-in cannot
// serve: Qt still takes an opaque child (the card's filled background) as covering what lies
// below and repaints neither, so the card stayed unpainted on screen while `grab()` showed it.
class PopInSnapshot final : public QWidget {
public:
    PopInSnapshot(ZNTAlertView& view, QWidget* parent) : QWidget(parent) {
        setObjectName("popIn.snapshot");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // A pending layout has to be applied first, or the picture would show the children at
        // outdated positions.
        if (QLayout* layout = view.layout()) layout->activate();
        m_picture = view.grab();
        // The snapshot gets the same parent as the pop-in, so the same geometry puts it exactly
        // over it.
        setGeometry(view.geometry());
    }
    void setState(double alpha, double scale) {
        m_alpha = alpha;
        m_scale = scale;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(m_alpha);
        // The widget keeps its size and the painted area shrinks about the centre: a 300 by 200
        // picture at scale 0.9 is drawn 270 by 180.
        const QSizeF size = QSizeF(rect().size()) * m_scale;
        const QRectF target(QPointF(rect().center()) - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawPixmap(target, m_picture, QRectF(m_picture.rect()));
    }

private:
    QPixmap m_picture;
    double m_alpha = 0;
    double m_scale = 1;
};

constexpr const char* kAlphaProperty = "popInAlpha";

double alphaOf(const ZNTAlertView& view) {
    const QVariant alpha = view.property(kAlphaProperty);
    // A pop-in that has not been through setAlpha has no property yet and counts as fully opaque.
    return alpha.isValid() ? alpha.toDouble() : 1.0;
}

// While its picture animates, the pop-in itself stays hidden; at rest it shows as it is.
void setAlpha(ZNTAlertView& view, double alpha) {
    view.setProperty(kAlphaProperty, alpha);
    view.setVisible(alpha >= 1.0);
}

// The dimming reads this alpha when it paints, so it needs its own repaint request after a change.
void setContainerAlpha(PopInContainer& container, double alpha) {
    container.alpha = alpha;
    container.update();
    for (QObject* child : container.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->property("dimming").toBool()) {
            widget->update();
        }
    }
}

// True at rest only: setAlpha stores exactly 0 or 1.0 here, so a pop-in that is fading in or out
// does not count as visible.
bool isVisible(const ZNTAlertView* view) { return view && alphaOf(*view) == 1.0 && view->parentWidget() != nullptr; }

bool isContainerVisible() {
    const auto& container = state().containerView;
    return container && container->alpha == 1.0 && container->parentWidget() != nullptr;
}

// Sets the pop-in's geometry from the container's size and the keyboard shift. In a 390 by 640
// window the margins are 8 and 20, so the width is 374; a height of 200 gives a top of 320 - 100 =
// 220. A keyboard of 300 shifts it by -150, to 70. One of 500 would give -30, which the clamp
// raises to 20.
void relayout() {
    auto& s = state();
    if (s.currentAlertView && s.containerView && s.window) {
        // Re-run the placement with the current constants.
        const QRect area = s.containerView->rect();
        const bool phone = s.window->width() < 600;
        // From 600 up the pop-in takes the middle third: a 900-wide window leaves 300 on either
        // side.
        const int horizontal = phone ? 8 : s.window->width() / 3;
        const int vertical = phone ? 20 : 100;
        const int width = std::max(0, area.width() - 2 * horizontal);
        ZNTAlertView& view = *s.currentAlertView;
        int height = view.hasHeightForWidth() ? view.heightForWidth(width) : view.sizeHint().height();
        height = std::clamp(height, 0, std::max(0, area.height() - 2 * vertical));
        // The centre constraint is not required: the margins win over the keyboard's shift.
        int top = static_cast<int>(area.height() / 2.0 + s.centerYConstant - height / 2.0);
        // The inner max keeps the upper bound from falling below the lower one in a very short
        // container, where std::clamp would be undefined.
        top = std::clamp(top, vertical, std::max(vertical, area.height() - vertical - height));
        view.setGeometry(horizontal, top, width, height);
    }
}

}  // namespace

// An empty provider is accepted; show() then finds no window and does nothing.
void ZNTAlertViewManager::setWindowProvider(std::function<platform::ui::Window*()> provider) {
    state().windowProvider = std::move(provider);
}

void ZNTAlertViewManager::setMainQueue(std::shared_ptr<platform::DispatchQueueProtocol> queue) {
    state().mainQueue = std::move(queue);
}

QWidget* ZNTAlertViewManager::containerView() { return state().containerView.data(); }
QWidget* ZNTAlertViewManager::backgroundView() { return state().backgroundView.data(); }
ZNTAlertView* ZNTAlertViewManager::currentAlertView() { return state().currentAlertView.data(); }
double ZNTAlertViewManager::centerYConstant() { return state().centerYConstant; }
std::size_t ZNTAlertViewManager::keyboardObserverCount() { return state().keyboardObservers.size(); }

// Shows the pop-in at once, or after the current one has faded out. With no window it returns
// before taking the pop-in, which then stays with the caller.
void ZNTAlertViewManager::show(ZNTAlertView* alertView) {
    auto& s = state();
    platform::ui::Window* window = s.windowProvider ? s.windowProvider() : nullptr;
    if (alertView == nullptr || window == nullptr) {
        return;
    }
    if (isVisible(s.currentAlertView.data())) {
        // The pop-in waits through a fade and a queue turn, and may be deleted meanwhile; the
        // guarded pointer turns the late show() into nothing.
        QPointer<ZNTAlertView> next(alertView);
        hideAlertView([next](bool) {
            auto& st = state();
            if (!st.mainQueue) {
                st.mainQueue = std::make_shared<platform::QtMainQueue>();
            }
            // By now hideAlertView has cleared the current pop-in, so this second show() finds
            // none visible and goes straight to placing the new one.
            st.mainQueue->async([next] {
                if (next) {
                    show(next.data());
                }
            });
        });
        return;
    }
    s.window = window;
    if (!s.containerView) {
        createContainer(*window);
    }
    auto* dimming = new DimmingView(s.containerView.data());
    dimming->setGeometry(s.containerView->rect());
    dimming->show();
    s.backgroundView = dimming;
    // Escape does what a tap around the pop-in does, when it does something; else the pop-in's
    // own roles, or nothing, for a pop-in that must be answered.
    auto& keys = platform::ui::KeyRoles::of(*alertView);
    if (alertView->isDismissWhenTouchOutside()) {
        dimming->onTap = [] { didTouchOutside(); };
        keys.setEscapeAction([] { didTouchOutside(); });
    }
    // The order matters: layout() makes the pop-in current, and both calls after it read the
    // duration or the widget from there. It also raises the pop-in above the dimming just created.
    layout(*alertView, *s.containerView, *window);
    showBackground();
    showAlertView();
    addKeyboardObservers();
}

void ZNTAlertViewManager::createContainer(platform::ui::Window& window) {
    auto* container = new PopInContainer;
    container->setObjectName("popIn.container");
    container->alpha = 0;
    container->onResize = [] { relayout(); };
    state().containerView = container;
    window.addOverlayView(container, true);
    container->show();
}

void ZNTAlertViewManager::layout(ZNTAlertView& alertView, QWidget& container, platform::ui::Window&) {
    auto& s = state();
    alertView.setParent(&container);
    alertView.raise();
    setAlpha(alertView, 0);
    s.centerYConstant = 0;
    s.hasCenterYConstraint = true;
    // Must come before relayout(), which does nothing without a current pop-in.
    s.currentAlertView = &alertView;
    relayout();
}

// Fades the dimming in from where it stands. During a replacement it is already at 1.0 and is left
// alone; a container caught at 0.4 while fading out goes on from 0.4 and reaches 0.7 at half
// progress.
void ZNTAlertViewManager::showBackground() {
    auto& s = state();
    if (!s.containerView || isContainerVisible()) {
        return;
    }
    const double duration = s.currentAlertView ? s.currentAlertView->showDuration() : kDefaultDuration;
    QPointer<PopInContainer> container = s.containerView;
    const double from = container->alpha;
    Animations::animate(
        container, duration,
        [container, from](double progress) {
            if (container) setContainerAlpha(*container, from + (1.0 - from) * progress);
        },
        QEasingCurve::OutQuad, [container](bool) {
            if (container) setContainerAlpha(*container, 1.0);
        });
}

void ZNTAlertViewManager::showAlertView() {
    auto& s = state();
    if (!s.currentAlertView || isVisible(s.currentAlertView.data())) {
        return;
    }
    QPointer<ZNTAlertView> view = s.currentAlertView;
    // Showing the widget makes Qt polish it and settle its layout before the picture is taken. The
    // setAlpha call below hides it again before control returns to the event loop.
    view->show();
    QPointer<PopInSnapshot> picture = new PopInSnapshot(*view, view->parentWidget());
    setAlpha(*view, 0);
    picture->setState(0, kHiddenScale);
    picture->show();
    picture->raise();
    Animations::animate(
        view, view->showDuration(),
        [picture](double progress) {
            if (picture) picture->setState(progress, kHiddenScale + (1.0 - kHiddenScale) * progress);
        },
        QEasingCurve::OutQuad, [view, picture](bool) {
            // The picture goes and the real widget appears in the same step, so the pop-in starts
            // taking input here.
            if (picture) picture->deleteLater();
            if (view) setAlpha(*view, 1.0);
        });
}

// The tokens are kept because dismiss() needs them to unregister the two handlers.
void ZNTAlertViewManager::addKeyboardObservers() {
    auto& center = KeyboardNotificationCenter::defaultCenter();
    auto& observers = state().keyboardObservers;
    observers.push_back(center.addObserver(KeyboardNotification::willShow, &keyboardWillShow));
    observers.push_back(center.addObserver(KeyboardNotification::willHide, &keyboardWillHide));
}

// Half the keyboard's height recentres the pop-in in what is left above it: with 640 and 300, the
// centre moves from 320 to 170. The duration has to be present, but its value is not used and the
// move is immediate.
void ZNTAlertViewManager::keyboardWillShow(const KeyboardUserInfo& info) {
    auto& s = state();
    if (!info.endFrameHeight || !info.animationDuration || !s.hasCenterYConstraint || !s.currentAlertView) {
        return;
    }
    s.centerYConstant = -0.5 * *info.endFrameHeight;
    relayout();
}

void ZNTAlertViewManager::keyboardWillHide(const KeyboardUserInfo& info) {
    auto& s = state();
    if (!info.animationDuration || !s.hasCenterYConstraint || !s.currentAlertView) {
        return;
    }
    s.centerYConstant = 0;
    relayout();
}

// Hides the pop-in and the dimming together. The pop-in goes first, and hideBackground() then
// takes its duration from it if it is still current. The keyboard handlers are removed even when
// nothing is shown.
void ZNTAlertViewManager::dismiss() {
    auto& s = state();
    if (s.currentAlertView) {
        hideAlertView();
    }
    if (s.containerView) {
        hideBackground();
    }
    auto& center = KeyboardNotificationCenter::defaultCenter();
    for (const auto token : s.keyboardObservers) {
        center.removeObserver(token);
    }
    s.keyboardObservers.clear();
}

// Fades the current pop-in out, deletes it, then runs the completion. With no current pop-in it
// returns without calling the completion, so callers cannot rely on it being run.
void ZNTAlertViewManager::hideAlertView(std::function<void(bool finished)> completion) {
    auto& s = state();
    if (!s.currentAlertView) {
        return;
    }
    QPointer<ZNTAlertView> view = s.currentAlertView;
    const double from = alphaOf(*view);
    auto finish = [view, completion = std::move(completion)](bool finished) {
        if (view) {
            view->hide();
            view->setParent(nullptr);
            view->deleteLater();
        }
        auto& st = state();
        // Another pop-in may have become current during the fade; its state must survive the end
        // of this one.
        if (st.currentAlertView == view) {
            st.currentAlertView = nullptr;
            st.hasCenterYConstraint = false;
        }
        if (completion) {
            completion(finished);
        }
    };
    QPointer<PopInSnapshot> picture;
    // A pop-in that is not on screen gets no picture; the animation still runs so that the cleanup
    // is reached.
    if (view->parentWidget() && view->isVisible()) {
        picture = new PopInSnapshot(*view, view->parentWidget());
        picture->setState(from, 1.0);
        picture->show();
        picture->raise();
    }
    // Comes after the picture is taken, and makes isVisible() false for the whole fade.
    setAlpha(*view, 0);
    Animations::animate(
        view, view->dismissDuration(),
        [picture, from](double progress) {
            if (picture) picture->setState(from * (1.0 - progress), 1.0 - (1.0 - kHiddenScale) * progress);
        },
        QEasingCurve::InQuad, [picture, finish = std::move(finish)](bool finished) {
            if (picture) picture->deleteLater();
            finish(finished);
        });
}

void ZNTAlertViewManager::hideBackground() {
    auto& s = state();
    if (!s.containerView) {
        return;
    }
    const double duration = s.currentAlertView ? s.currentAlertView->dismissDuration() : kDefaultDuration;
    QPointer<PopInContainer> container = s.containerView;
    const double from = container->alpha;
    // A pop-in shown while the dimming fades out keeps it: the fade stops where it is.
    auto reused = [leaving = QPointer<ZNTAlertView>(s.currentAlertView)] {
        const auto& current = state().currentAlertView;
        return current && current != leaving;
    };
    Animations::animate(
        container, duration,
        [container, from, reused](double progress) {
            if (container && !reused()) setContainerAlpha(*container, from * (1.0 - progress));
        },
        QEasingCurve::InQuad, [container, reused](bool) {
            if (!container || reused()) return;
            auto& st = state();
            if (st.window) {
                // The window lets go of the overlay before it is deleted; the state is cleared
                // only if it still refers to this container.
                st.window->removeOverlayView(container);
            }
            container->deleteLater();
            if (st.containerView == container) {
                st.containerView = nullptr;
                st.backgroundView = nullptr;
            }
        });
}

void ZNTAlertViewManager::didTouchOutside() {
    auto& s = state();
    // The flag is read again at the tap, since it can change after the pop-in was shown.
    if (s.currentAlertView && s.currentAlertView->isDismissWhenTouchOutside()) {
        dismiss();
    }
}

}  // namespace quorva
