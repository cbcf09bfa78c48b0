#include "app/Utils/Views/ErrorActionView.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {
namespace {

QLabel* styledLabel(const QString& text, ZNTTextStyle style, Qt::Alignment alignment, const char* identifier) {
    auto* label = new QLabel(text);
    const auto [font, color] = ResourceLookup::fontAndColor(style);
    if (font) label->setFont(*font);
    if (color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *color);
        label->setPalette(palette);
    }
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
    if (m_title) {
        stack->addWidget(styledLabel(*m_title, ZNTTextStyle::f_14_black_darkblue, Qt::AlignLeft,
                                     "vod.evidavozide.match.networkError.title"),
                         0, Qt::AlignHCenter);
    }
    if (m_message) {
        stack->addWidget(styledLabel(*m_message, ZNTTextStyle::m_12_medium_darkblue, Qt::AlignHCenter,
                                     "vod.evidavozide.match.networkError.message"),
                         0, Qt::AlignHCenter);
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

void ErrorActionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
}

}  // namespace quorva
