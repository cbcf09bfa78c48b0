#include "app/Utils/Views/ErrorActionView.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {
namespace {

constexpr ZNTTextStyle kTitleStyle = ZNTTextStyle::f_14_black_darkblue;
constexpr ZNTTextStyle kMessageStyle = ZNTTextStyle::m_12_medium_darkblue;

// Font and colour of the current appearance; the colour changes with it.
void applyStyle(QLabel& label, ZNTTextStyle style) {
    const auto [font, color] = ResourceLookup::fontAndColor(style);
    if (font) label.setFont(*font);
    if (color) {
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, *color);
        label.setPalette(palette);
        // A style sheet above the view (pages let the screen's background through with one)
        // would give the label its own palette back; the label's own rule wins over it.
        label.setStyleSheet(QStringLiteral("color: %1;").arg(color->name(QColor::HexArgb)));
    }
}

QLabel* styledLabel(const QString& text, ZNTTextStyle style, Qt::Alignment alignment, const char* identifier) {
    auto* label = new QLabel(text);
    applyStyle(*label, style);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setObjectName(identifier);
    return label;
}

}  // namespace

ErrorActionView::ErrorActionView(const QRect& frame, std::optional<QString> title, std::optional<QString> message,
                                 std::optional<Action> action, double stackViewMargin, double buttonHeight,
                                 QWidget* parent)
    : QWidget(parent),
      m_title(title ? std::optional<QString>(title->toUpper()) : std::nullopt),
      m_message(std::move(message)),
      m_action(std::move(action)),
      m_stackViewMargin(stackViewMargin),
      m_buttonHeight(buttonHeight) {
    setGeometry(frame);
    setupView();
}

void ErrorActionView::setupView() {
    auto* outer = new QVBoxLayout(this);
    const int margin = static_cast<int>(m_stackViewMargin);
    outer->setContentsMargins(margin, 0, margin, 0);
    outer->addStretch(1);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(24);
    outer->addLayout(stack);
    outer->addStretch(1);
    // The texts take the stack's whole width, so that they wrap inside it instead of being cut
    // at the width of their first line.
    if (m_title) {
        m_titleLabel = styledLabel(*m_title, kTitleStyle, Qt::AlignLeft, "vod.evidavozide.match.networkError.title");
        stack->addWidget(m_titleLabel);
    }
    if (m_message) {
        m_messageLabel =
            styledLabel(*m_message, kMessageStyle, Qt::AlignHCenter, "vod.evidavozide.match.networkError.message");
        stack->addWidget(m_messageLabel);
    }
    if (m_action) {
        const int width = static_cast<int>(geometry().width() - 2 * m_stackViewMargin);
        m_button = new PrimaryButton(QRect(0, 0, std::max(0, width), static_cast<int>(m_buttonHeight)));
        m_button->setTitle(m_action->title);
        m_button->setFixedHeight(static_cast<int>(m_buttonHeight));
        m_button->setObjectName("vod.evidavozide.match.networkError.retry");
        connect(m_button, &QAbstractButton::clicked, this, [this] { didTapButton(); });
        // Centred at its natural width, as a stack gives a centred item.
        stack->addWidget(m_button, 0, Qt::AlignHCenter);
    }
}

void ErrorActionView::didTapButton() {
    if (m_action && m_action->onClick) {
        m_action->onClick();
    }
}

void ErrorActionView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::StyleChange) return;
    if (m_titleLabel) applyStyle(*m_titleLabel, kTitleStyle);
    if (m_messageLabel) applyStyle(*m_messageLabel, kMessageStyle);
}

void ErrorActionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
}

}  // namespace quorva
