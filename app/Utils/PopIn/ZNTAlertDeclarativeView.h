#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace quorva {

// The message card of the declarative screens: title, message and one or two buttons over the
// overlay colour. The host places it over its content, as large as the content, and shows
// or hides it through its Bool; a button tap sets the Bool to false by itself.
class ZNTAlertDeclarativeView : public QWidget {
public:
    struct ButtonConfig {
        QString title;
        std::function<void()> action;
    };
    // The host's Bool: true shows the alert, false hides it.
    using Binding = std::shared_ptr<platform::CurrentValueSubject<bool>>;
    enum class Idiom { phone, pad };

    static constexpr int padCardWidth = 360;
    static constexpr int phoneSideMargin = 24;

    // The card follows the Bool one turn of `mainQueue` after it changes, with a fade.
    ZNTAlertDeclarativeView(QString title, QString message, ButtonConfig primaryButtonConfig,
                            std::optional<ButtonConfig> secondaryButtonConfig, Binding isShown,
                            std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, Idiom idiom = Idiom::phone,
                            QWidget* parent = nullptr);

    // Whether the card and its overlay exist.
    bool isShownWithAnimation() const { return m_isShownWithAnimation; }
    // The overlay with the card, while shown.
    QWidget* content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void receive(bool isShown);
    void setShownWithAnimation(bool shown);
    void didTap(const ButtonConfig& config);

    const QString m_title;
    const QString m_message;
    const ButtonConfig m_primaryButtonConfig;
    const std::optional<ButtonConfig> m_secondaryButtonConfig;
    const Binding m_isShown;
    const std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    const Idiom m_idiom;
    bool m_isShownWithAnimation = false;
    QPointer<QWidget> m_content;
    platform::Cancellable m_subscription;
};

}  // namespace quorva
