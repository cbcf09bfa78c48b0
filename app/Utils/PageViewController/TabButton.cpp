/*
 * Builds a tab from an optional icon and title and paints its selected look itself. The
 * constructor lays out the content once, then setSelected restyles the title, icon and background
 * from the stored flag. The same path runs again on a style change, while the badge floats outside
 * the layout and is placed again on each resize.
 */
#include "app/Utils/PageViewController/TabButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/BadgeView.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

TabButton::TabButton(std::optional<QString> title, std::optional<QImage> image, Style style, QWidget* parent)
    : QAbstractButton(parent), m_style(style), m_title(std::move(title)), m_image(std::move(image)) {
    setup();
}

TabButton::TabButton(QWidget* parent) : TabButton(std::nullopt, std::nullopt, Style::regular, parent) {}

void TabButton::setup() {
    const bool compact = m_style == Style::compact;
    // Ignored drops the width hint, so a long title does not claim more of the row than its
    // neighbours; Fixed holds a compact tab to its hint.
    setSizePolicy(compact ? QSizePolicy::Fixed : QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(compact ? 5 : 0);

    // The green line and the selected background are painted by the button itself, and the
    // content has no container of its own: a style sheet of the screen around (painting plain
    // widgets) finds nothing here to paint over them.
    column->addSpacing(kGreenLineHeight);
    // The line's height is reserved whether or not the tab is selected, so the content does not
    // shift on selection.
    auto* stack = new QVBoxLayout;
    column->addLayout(stack, 1);
    stack->setContentsMargins(compact ? 12 : 4, 0, compact ? 12 : 4, 0);
    stack->setSpacing(4);
    // This stretch and the equal one after the content centre it vertically.
    stack->addStretch(1);
    if (m_image) {
        m_imageView = new QLabel(this);
        m_imageView->setAlignment(Qt::AlignCenter);
        // Lets clicks on the icon reach the button beneath; the title does the same.
        m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
        stack->addWidget(m_imageView, 0, Qt::AlignHCenter);
    }
    if (m_title) {
        m_titleLabel = new ZNTLabel(this);
        m_titleLabel->setTextAlignment(Qt::AlignCenter);
        m_titleLabel->setForegroundRole(QPalette::WindowText);
        // A regular tab shares the row's width and wraps; a compact one takes its title's width.
        m_titleLabel->setWordWrap(!compact);
        m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        stack->addWidget(m_titleLabel);
    }
    stack->addStretch(1);
    // Gives the new labels their first text, style and pixmap, so it must come after they are
    // created.
    setSelected(false);
}

void TabButton::setSelected(bool selected) {
    // Set first, because the title style and tint are both derived from it.
    m_isSelected = selected;
    updateTitle();
    updateTintColor();
    update();
}

ZNTTextStyle TabButton::titleStyle() const {
    if (m_style == Style::compact) {
        return m_isSelected ? ZNTTextStyle::m_10_semibold_darkblue : ZNTTextStyle::m_10_semibold_white;
    }
    return m_isSelected ? ZNTTextStyle::m_14_bold_darkblue : ZNTTextStyle::m_14_semibold_white;
}

void TabButton::updateTitle() {
    if (!m_titleLabel) {
        return;
    }
    m_titleLabel->setTextStyle(titleStyle());
    m_titleLabel->setText(m_title);
}

void TabButton::updateTintColor() {
    m_tintColor = ResourceLookup::color(m_isSelected ? R::color::content_Reverse1() : R::color::content_White());
    if (m_imageView && m_image) {
        // Tints from the kept original each time, so colours do not build up over repeated
        // selections. Without a resolved colour the image is shown as it is.
        m_imageView->setPixmap(QPixmap::fromImage(m_tintColor ? tintedTemplate(*m_image, *m_tintColor) : *m_image));
    }
}

void TabButton::setBadgeVisible(bool visible) {
    if (!visible) {
        if (m_badgeView) {
            // Deletion waits for the event loop, so the badge is hidden at once and the pointer
            // cleared, letting a later call create a new one.
            m_badgeView->hide();
            m_badgeView->deleteLater();
            m_badgeView = nullptr;
        }
        return;
    }
    if (m_badgeView) {
        return;
    }
    m_badgeView = new BadgeView(QRect(0, 0, kBadgeSize, kBadgeSize), this);
    placeBadge();
    // A child added to a parent that is already visible stays hidden until shown.
    m_badgeView->show();
}

void TabButton::placeBadge() {
    if (m_badgeView) {
        // In a tab 100 wide the badge starts at 100 - 10 - 12 = 78, leaving 10 on its right.
        m_badgeView->move(width() - 10 - kBadgeSize, 9);
        m_badgeView->raise();
    }
}

void TabButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    placeBadge();
}

void TabButton::paintEvent(QPaintEvent*) {
    if (!m_isSelected) {
        // An unselected tab paints nothing, so what lies behind it shows through.
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), ResourceLookup::color(R::color::background_Reverse()).value_or(QColor(Qt::white)));
    // Drawn after the background, which would otherwise cover it.
    painter.fillRect(QRect(0, 0, width(), kGreenLineHeight),
                     ResourceLookup::color(R::color::content_Secondary()).value_or(QColor(Qt::green)));
}

void TabButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        // Applies the current state again, without changing the selection, so title and icon are
        // restyled after the style changed.
        setSelected(m_isSelected);
    }
}

}  // namespace quorva
