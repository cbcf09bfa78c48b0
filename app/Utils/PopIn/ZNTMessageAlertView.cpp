/*
 * Builds the content of a message pop-in as one vertical column, filled in the order of the calls.
 * makeContent() must run first: it creates the content view and the column that the add methods
 * use as parent and layout. Both kinds of button pass through place(), which gives them their
 * shared height, identifier and click handling.
 */
#include "app/Utils/PopIn/ZNTMessageAlertView.h"

#include "platform/ui/KeyRoles.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AccessibilityIdentifier.h"

namespace quorva {

namespace {
constexpr int kButtonHeight = 48;
}  // namespace

void ZNTMessageAlertView::makeContent(const QString& title, const std::string& titleIdentifier) {
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    // Without the named colour the palette keeps its default window colour, and the view still
    // paints an opaque or default background from it.
    if (const auto background = ResourceLookup::color(R::color::background_Primary())) {
        palette.setColor(QPalette::Window, *background);
    }
    content->setPalette(palette);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(24, 24, 24, 24);
    m_column->setSpacing(16);

    m_titleLabel = new ZNTLabel(content);
    m_titleLabel->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setText(title);
    platform::ui::setAccessibilityIdentifier(m_titleLabel, titleIdentifier);
    m_column->addWidget(m_titleLabel);
    setContentView(content);
}

ZNTLabel* ZNTMessageAlertView::addBody(const QString& text, const std::string& identifier) {
    // A second call adds another label below the first, and bodyLabel() then returns the newer
    // one.
    m_bodyLabel = new ZNTLabel(contentView());
    m_bodyLabel->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    m_bodyLabel->setWordWrap(true);
    m_bodyLabel->setText(text);
    platform::ui::setAccessibilityIdentifier(m_bodyLabel, identifier);
    m_column->addWidget(m_bodyLabel);
    return m_bodyLabel;
}

PrimaryButton* ZNTMessageAlertView::addPrimaryButton(const QString& title, const std::string& identifier,
                                                     std::function<void()> action) {
    // The column resizes the button once it is added, so this rectangle is only its starting
    // geometry.
    auto* button = new PrimaryButton(QRect(0, 0, 294, kButtonHeight), contentView());
    place(button, title, identifier, std::move(action));
    // Return presses the first primary button; Escape the first secondary one.
    auto& keys = platform::ui::KeyRoles::of(*this);
    if (!m_keysDefault) keys.setDefaultButton(button);
    // Set after the first button, so that later primary buttons leave the default role where it
    // is.
    m_keysDefault = true;
    return button;
}

SecondaryButton* ZNTMessageAlertView::addSecondaryButton(const QString& title, const std::string& identifier,
                                                         std::function<void()> action) {
    auto* button = new SecondaryButton(contentView());
    place(button, title, identifier, std::move(action));
    auto& keys = platform::ui::KeyRoles::of(*this);
    if (!m_keysEscape) keys.setEscapeButton(button);
    m_keysEscape = true;
    return button;
}

void ZNTMessageAlertView::place(BasePrimarySecondaryButton* button, const QString& title, const std::string& identifier,
                                std::function<void()> action) {
    button->setTitle(title);
    button->setFixedHeight(kButtonHeight);
    platform::ui::setAccessibilityIdentifier(button, identifier);
    // The content view is the connection's context object: once it is destroyed, the action can no
    // longer be called.
    QObject::connect(button, &QAbstractButton::clicked, contentView(), std::move(action));
    m_column->addWidget(button);
}

int ZNTMessageAlertView::heightForWidth(int width) const {
    // The wrapped labels make the height depend on the width, so the column computes it. The fixed
    // 200 answers while no column exists, before makeContent() or after the content is destroyed.
    return m_column ? m_column->totalHeightForWidth(width) : 200;
}

}  // namespace quorva
