#include "platform/ui/AlertController.h"

#include "platform/ui/AccessibilityIdentifier.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace platform::ui {

namespace {

// Dims whatever lies under the alert.
class AlertBackdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 100));
    }
};

class AlertCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
        painter.drawRoundedRect(rect(), 14, 14);
    }
};

}  // namespace

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message,
                                 AlertControllerStyle style)
    : m_alertTitle(std::move(title)), m_message(std::move(message)), m_style(style) {
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
}

void AlertController::addAction(AlertAction action) { m_actions.push_back(std::move(action)); }

void AlertController::loadView() {
    auto* backdrop = new AlertBackdrop;
    setAccessibilityIdentifier(backdrop, "alert");
    auto* outer = new QVBoxLayout(backdrop);
    outer->setContentsMargins(24, 24, 24, 24);

    auto* card = new AlertCard(backdrop);
    setAccessibilityIdentifier(card, "alert.card");
    card->setFixedWidth(m_style == AlertControllerStyle::alert ? 270 : 340);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 18, 16, 10);
    layout->setSpacing(6);
    if (m_alertTitle) {
        auto* label = new QLabel(QString::fromStdString(*m_alertTitle), card);
        setAccessibilityIdentifier(label, "alert.title");
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        layout->addWidget(label);
    }
    if (m_message) {
        auto* label = new QLabel(QString::fromStdString(*m_message), card);
        setAccessibilityIdentifier(label, "alert.message");
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addSpacing(8);

    // Two actions sit side by side in an alert; otherwise they stack, the cancel one last.
    const bool sideBySide = m_style == AlertControllerStyle::alert && m_actions.size() == 2;
    QBoxLayout* buttons = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    buttons->setSpacing(6);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].style != AlertActionStyle::cancel || sideBySide) order.push_back(i);
    }
    if (!sideBySide) {
        for (std::size_t i = 0; i < m_actions.size(); ++i) {
            if (m_actions[i].style == AlertActionStyle::cancel) order.push_back(i);
        }
    }
    for (std::size_t i : order) {
        const AlertAction& action = m_actions[i];
        auto* button = new QPushButton(QString::fromStdString(action.title), card);
        setAccessibilityIdentifier(button, action.accessibilityIdentifier.empty()
                                               ? "alert.action." + std::to_string(i)
                                               : action.accessibilityIdentifier);
        button->setEnabled(action.enabled);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, action.style == AlertActionStyle::destructive ? QColor(0xFF, 0x3B, 0x30)
                                                                                            : QColor(0x00, 0x7A, 0xFF));
        button->setPalette(palette);
        if (action.style == AlertActionStyle::cancel) {
            QFont font = button->font();
            font.setBold(true);
            button->setFont(font);
        }
        connect(button, &QPushButton::clicked, this, [this, i] { invokeAction(i); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    outer->addStretch(1);
    outer->addWidget(card, 0, m_style == AlertControllerStyle::alert ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignBottom);
    if (m_style == AlertControllerStyle::alert) outer->addStretch(1);
    setView(backdrop);
}

void AlertController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    m_handled = false;
}

void AlertController::invokeAction(std::size_t index) {
    if (index >= m_actions.size() || !m_actions[index].enabled || m_handled) return;
    // One action per showing: a second tap during or after the dismissal runs nothing.
    m_handled = true;
    AlertAction action = m_actions[index];
    dismiss(true, [action] {
        if (action.handler) action.handler(action);
    });
}

}  // namespace platform::ui
