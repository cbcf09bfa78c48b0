/*
 * Builds and tears down a message card in answer to a shared boolean. A change goes through
 * receive to the main queue, where setShownWithAnimation either creates the overlay, card, labels
 * and buttons afresh and fades them in, or fades them out and deletes them. A button tap flips the
 * same boolean and then runs the button's action, so a tap hides the card by the same path the
 * host uses. The view holds on to the current content alone; a leaving one finishes its fade apart
 * from it.
 */
#include "app/Utils/PopIn/ZNTAlertDeclarativeView.h"

#include "app/Utils/Buttons/DeclarativeButton.h"
#include "app/Utils/Buttons/ZNTPrimaryButtonStyle.h"
#include "app/Utils/Buttons/ZNTSecondaryButtonStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {
namespace {

using ZNTDesignSystem::ZNTFontRegistry;
using ZNTDesignSystem::ZNTTextStyle2;

// The default spacing of the declarative stacks.
constexpr int kStackSpacing = 8;

QColor namedColor(const ColorResource& resource, QColor fallback) {
    return ResourceLookup::color(resource).value_or(fallback);
}

// A label of the card inside its own margins.
QLabel* textLabel(const QString& text, ZNTTextStyle2 style, const QMargins& margins, QVBoxLayout& stack) {
    auto* padding = new QVBoxLayout;
    padding->setContentsMargins(margins);
    auto* label = new QLabel(text);
    padding->addWidget(label);
    stack.addLayout(padding);
    label->setFont(ZNTFontRegistry::uiFont(style));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, namedColor(R::color::content_Reverse1(), Qt::black));
    label->setPalette(palette);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The overlay over the whole space and the card centred in it.
class ZNTAlertContentDeclarativeView final : public QWidget {
public:
    ZNTAlertContentDeclarativeView(ZNTAlertDeclarativeView::Idiom idiom, QWidget* parent) : QWidget(parent), m_idiom(idiom) {}
    // Must be set before the first resize or paint, as both handlers read it.
    QWidget* card = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), namedColor(R::color::background_Overlay(), QColor(0, 0, 0, 128)));
        painter.fillRect(card->geometry(), namedColor(R::color::background_Primary(), Qt::white));
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // On a phone the card leaves 24 at either side: a view 390 wide gives 342, and one
        // narrower than 48 gives 0. On a pad it is 360 whatever the view's width.
        const int width = m_idiom == ZNTAlertDeclarativeView::Idiom::pad
                              ? ZNTAlertDeclarativeView::padCardWidth
                              : std::max(0, this->width() - 2 * ZNTAlertDeclarativeView::phoneSideMargin);
        // The labels wrap, so the height depends on the width chosen above. heightForWidth gives
        // -1 for a layout without such a dependency, and the size hint then stands in. A 342 by
        // 200 card in a 390 by 640 view lands at 24, 220.
        const int height = card->heightForWidth(width) > 0 ? card->heightForWidth(width) : card->sizeHint().height();
        card->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
    }

private:
    ZNTAlertDeclarativeView::Idiom m_idiom;
};

}  // namespace

ZNTAlertDeclarativeView::ZNTAlertDeclarativeView(QString title, QString message, ButtonConfig primaryButtonConfig,
                                                 std::optional<ButtonConfig> secondaryButtonConfig, Binding isShown,
                                                 std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, Idiom idiom,
                                                 QWidget* parent)
    : QWidget(parent),
      m_title(std::move(title)),
      m_message(std::move(message)),
      m_primaryButtonConfig(std::move(primaryButtonConfig)),
      m_secondaryButtonConfig(std::move(secondaryButtonConfig)),
      m_isShown(std::move(isShown)),
      m_mainQueue(std::move(mainQueue)),
      m_idiom(idiom) {
    setObjectName("alertDeclarative");
    // While hidden the view shows nothing and lets every touch through to the host.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_subscription = m_isShown->sink([this](const bool& shown) { receive(shown); });
}

void ZNTAlertDeclarativeView::receive(bool isShown) {
    // The card follows at the next update, as a declarative body would.
    QPointer<ZNTAlertDeclarativeView> self(this);
    // The block may run after the view has been deleted; the QPointer is null by then and the
    // block does nothing.
    m_mainQueue->async([self, isShown] {
        if (self) self->setShownWithAnimation(isShown);
    });
}

void ZNTAlertDeclarativeView::setShownWithAnimation(bool shown) {
    // A repeated value stops here. Without this a second true would stack another card over the
    // first.
    if (shown == m_isShownWithAnimation) {
        return;
    }
    m_isShownWithAnimation = shown;
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    if (!shown) {
        // The member is cleared before the fade starts, so a show that comes during the fade
        // builds its own content and does not touch the leaving one.
        QPointer<QWidget> leaving = m_content;
        m_content = nullptr;
        if (!leaving) {
            return;
        }
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(leaving->graphicsEffect());
        // didTap flips the boolean, so a second tap on a fading card would turn it back to true.
        // The attribute covers the buttons too, as child widgets.
        leaving->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        platform::ui::Animations::animate(
            leaving, platform::ui::Animations::transitionDuration,
            [fade](double progress) {
                if (fade) fade->setOpacity(1.0 - progress);
            },
            QEasingCurve::InOutQuad, [leaving](bool) {
                // Deleting the content takes the card, its buttons and the opacity effect along
                // with it.
                if (leaving) leaving->deleteLater();
            });
        return;
    }

    auto* content = new ZNTAlertContentDeclarativeView(m_idiom, this);
    content->setObjectName("alertDeclarative.content");
    auto* card = new QWidget(content);
    card->setObjectName("alertDeclarative.card");
    content->card = card;
    auto* stack = new QVBoxLayout(card);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kStackSpacing);

    auto* title = textLabel(m_title, ZNTTextStyle2::title_blackItalic_14, QMargins(32, 16, 32, 27), *stack);
    title->setObjectName("alertDeclarative.title");
    title->setAlignment(Qt::AlignHCenter);
    auto* message = textLabel(m_message, ZNTTextStyle2::text_medium_12, QMargins(33, 0, 33, 24), *stack);
    message->setObjectName("alertDeclarative.message");
    message->setAlignment(Qt::AlignHCenter);

    auto* row = new QHBoxLayout;
    row->setSpacing(kStackSpacing);
    auto addButton = [this, card, row](const ButtonConfig& config, std::shared_ptr<const ButtonStyle> style,
                                       const char* identifier) {
        auto* button = new DeclarativeButton(config.title.toUpper(), std::move(style), card);
        platform::ui::setAccessibilityIdentifier(button, identifier);
        connect(button, &QAbstractButton::clicked, this, [this, config] { didTap(config); });
        row->addWidget(button);
    };
    // Added before the primary button, so the secondary one comes first in the row.
    if (m_secondaryButtonConfig) {
        addButton(*m_secondaryButtonConfig, std::make_shared<ZNTSecondaryButtonStyle>(), "alertDeclarative.secondaryButton");
    }
    addButton(m_primaryButtonConfig, std::make_shared<ZNTPrimaryButtonStyle>(), "alertDeclarative.primaryButton");
    stack->addLayout(row);

    auto* fade = new QGraphicsOpacityEffect(content);
    // Transparent before show(), so the card does not flash at full opacity ahead of the fade.
    fade->setOpacity(0);
    content->setGraphicsEffect(fade);
    // No layout manages the content, so it takes the view's size here and again in resizeEvent.
    content->setGeometry(rect());
    content->show();
    m_content = content;
    // The effect belongs to the content and can be deleted before the animation ends; the steps
    // below then skip it.
    QPointer<QGraphicsOpacityEffect> effect(fade);
    platform::ui::Animations::animate(
        content, platform::ui::Animations::transitionDuration,
        [effect](double progress) {
            if (effect) effect->setOpacity(progress);
        },
        QEasingCurve::InOutQuad, [effect](bool) {
            if (effect) effect->setOpacity(1.0);
        });
}

void ZNTAlertDeclarativeView::didTap(const ButtonConfig& config) {
    // On a shown card the value is true, so the flip sends false. It goes out before the action
    // runs, so an action that sets the boolean itself has the last word.
    m_isShown->send(!m_isShown->value());
    // A config may leave its action empty, and calling an empty std::function throws.
    if (config.action) {
        config.action();
    }
}

void ZNTAlertDeclarativeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A leaving content is no longer held here and keeps the size it had when its fade began.
    if (m_content) {
        m_content->setGeometry(rect());
    }
}

}  // namespace quorva
