#include "app/Utils/PopIn/ZNTAlertViewController.h"

#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/KeyRoles.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace quorva {
namespace {

constexpr int kSideMargin = 24;
constexpr int kMaximumCardWidth = 420;
constexpr int kVerticalMargin = 48;
constexpr int kCloseButtonHeight = 32;
constexpr int kCloseButtonSpacing = 8;
// An empty card still shows as a card.
constexpr int kMinimumCardHeight = 48;

// Dims the screen beneath with the overlay colour, paints the card behind the scroll view
// and reports taps that land outside the card.
class AlertBackgroundView final : public QWidget {
public:
    explicit AlertBackgroundView(QWidget* parent) : QWidget(parent) {}
    QRect cardRect;
    std::function<void()> onTap;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ResourceLookup::color(R::color::background_Overlay()).value_or(QColor(0, 0, 0, 128)));
        if (cardRect.isEmpty()) {
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(QRectF(cardRect), ZNTAlertViewController::cornerRadius, ZNTAlertViewController::cornerRadius);
        painter.fillPath(card, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint point = event->position().toPoint();
        if (onTap && event->button() == Qt::LeftButton && rect().contains(point) && !cardRect.contains(point)) {
            onTap();
        }
    }
};

// The root view: the card is centred, as tall as its content allows, the close button above
// its trailing corner.
class AlertContainerView final : public QWidget {
public:
    AlertBackgroundView* background = nullptr;
    QScrollArea* card = nullptr;
    QWidget* content = nullptr;
    StyledButton* close = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        layoutCard();
    }
    // The content asks for another size: the card follows.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == content && event->type() == QEvent::LayoutRequest) {
            layoutCard();
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void layoutCard() {
        background->setGeometry(rect());
        const int width = std::max(0, std::min(this->width() - 2 * kSideMargin, kMaximumCardWidth));
        const int closeSpace = close->isHidden() ? 0 : kCloseButtonHeight + kCloseButtonSpacing;
        const int available = std::max(0, height() - 2 * kVerticalMargin - closeSpace);
        int wanted = 0;
        if (QWidget* inner = card->widget(); inner && inner->layout() && !inner->layout()->isEmpty()) {
            wanted = inner->hasHeightForWidth() ? inner->heightForWidth(width) : inner->sizeHint().height();
        }
        // A scroll bar shown once narrows the content, which then wraps taller and keeps it
        // shown: it only ever shows for content taller than the room there is.
        card->setVerticalScrollBarPolicy(wanted <= available ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        const int height = std::clamp(wanted, std::min(kMinimumCardHeight, available), available);
        const int top = (this->height() - height + closeSpace) / 2;
        const QRect frame((this->width() - width) / 2, top, width, height);
        card->setGeometry(frame);
        background->cardRect = frame;
        const int closeWidth = close->sizeHint().width();
        close->setGeometry(frame.right() + 1 - closeWidth, frame.top() - closeSpace, closeWidth, kCloseButtonHeight);
        background->update();
    }
};

}  // namespace

ZNTAlertViewController::ZNTAlertViewController(bool dismissWhenTappingOnBackground, bool hideCloseButton)
    : m_dismissWhenTappingOnBackground(dismissWhenTappingOnBackground), m_hideCloseButton(hideCloseButton) {}

// The interface file's layout, built in code.
void ZNTAlertViewController::loadView() {
    auto* root = new AlertContainerView;
    root->background = new AlertBackgroundView(root);
    root->background->setObjectName("alertView.background");
    root->background->onTap = [this] { didTapOnBackground(); };

    root->card = new QScrollArea(root);
    root->card->setObjectName("alertView.scrollView");
    root->card->setFrameShape(QFrame::NoFrame);
    root->card->setWidgetResizable(true);
    root->card->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    root->card->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
    root->content = new QWidget;
    root->content->setObjectName("alertView.contentView");
    root->card->setWidget(root->content);
    root->content->installEventFilter(root);

    root->close = new StyledButton(root);
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_14_semibold_white);
    if (font) {
        root->close->setTitleFont(*font);
    }
    root->close->setTitleColor(color);
    QObject::connect(root->close, &QAbstractButton::clicked, this, [this] { didTapOnCloseButton(); });

    m_backgroundView = root->background;
    m_scrollView = root->card;
    m_contentView = root->content;
    m_closeButton = root->close;
    setView(root);
}

void ZNTAlertViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    if (navigationController() != nullptr) {
        // A screen pushed above the pop-in shows no back title.
        ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    }
    m_scrollView->setProperty("cornerRadius", cornerRadius);
    if (!child) {
        return;
    }
    ViewControllerHelpers::addChild(*this, child, *m_contentView);
    m_closeButton->setHidden(m_hideCloseButton);
    setTitleAndLayout(*m_closeButton, QString::fromStdString(R::string::common::done()));
    platform::ui::setAccessibilityIdentifier(m_closeButton, "vod.evidavozide.alertView.close");
    // Escape closes the card as its close button or a tap around it does; a card with neither
    // must be answered, and keeps Escape. The content's own roles, when it gives some, come first.
    auto& keys = platform::ui::KeyRoles::of(*view());
    if (!m_hideCloseButton) keys.setEscapeButton(m_closeButton);
    else if (m_dismissWhenTappingOnBackground) {
        keys.setEscapeAction([weak = std::weak_ptr<platform::ui::ViewController>(weak_from_this())] {
            if (auto self = std::static_pointer_cast<ZNTAlertViewController>(weak.lock())) self->didTapOnBackground();
        });
    }
}

void ZNTAlertViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    if (onShowAlertClosure) {
        onShowAlertClosure();
    }
}

void ZNTAlertViewController::didTapOnBackground() {
    if (m_dismissWhenTappingOnBackground) {
        closeByItself();
    }
}

void ZNTAlertViewController::didTapOnCloseButton() { closeByItself(); }

void ZNTAlertViewController::closeByItself() {
    if (onDismissActionClosure) {
        onDismissActionClosure();
    }
    dismiss(true);
}

std::shared_ptr<ZNTNavigationController> presentAlert(
    platform::ui::ViewController& presenter, const std::shared_ptr<platform::ui::ViewController>& controller,
    bool dismissWhenTappingOnBackground, bool hideCloseButton, ZNTAlertViewController::Closure onShow,
    ZNTAlertViewController::Closure onDismiss) {
    auto container = std::make_shared<ZNTAlertViewController>(dismissWhenTappingOnBackground, hideCloseButton);
    container->child = controller;
    // The app's stack: a screen the pop-in pushes shows the brand bar.
    auto navigation = std::make_shared<ZNTNavigationController>(container);
    navigation->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    navigation->setModalTransitionStyle(platform::ui::ModalTransitionStyle::crossDissolve);
    container->onShowAlertClosure = std::move(onShow);
    container->onDismissActionClosure = std::move(onDismiss);
    presenter.present(navigation, true);
    return navigation;
}

}  // namespace quorva
