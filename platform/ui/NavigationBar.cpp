/*
 * Paints a navigation bar and lays out its title, back button and item widgets. showItem() first
 * clears what the previous item put there, then fills the left, centre and right boxes and ends in
 * relayout(), which fits the title view and then the back title to the current width. A resize or
 * a new title font runs relayout() again, while colours go through applyTint() or a repaint.
 * Widgets made here and widgets lent by items are tracked apart, because the former are deleted
 * and the latter only detached.
 */
#include "platform/ui/NavigationBar.h"

#include "platform/ui/AccessibilityIdentifier.h"

#include <QtCore/QVariant>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPolygonF>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <functional>

namespace platform::ui {

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
    setAccessibilityIdentifier(this, "navigation.bar");
    setFixedHeight(standardHeight);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 8, 0);

    m_titleLabel = new QLabel(this);
    setAccessibilityIdentifier(m_titleLabel, "navigation.title");
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_titleLabel->font();
    titleFont.setPointSizeF(13);
    titleFont.setBold(true);
    m_titleLabel->setFont(titleFont);

    m_center = new QWidget(this);
    auto* centerLayout = new QHBoxLayout(m_center);
    centerLayout->setContentsMargins(0, 0, 0, 0);
    centerLayout->addWidget(m_titleLabel);

    m_left = new QWidget(this);
    m_leftLayout = new QHBoxLayout(m_left);
    m_leftLayout->setContentsMargins(0, 0, 0, 0);
    m_leftLayout->setSpacing(4);
    m_backButton = new QToolButton(m_left);
    setAccessibilityIdentifier(m_backButton, "navigation.back");
    m_backButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_backButton->setAutoRaise(true);
    // Without a focus policy a click on the button leaves the keyboard focus in the screen below.
    m_backButton->setFocusPolicy(Qt::NoFocus);
    m_backButton->setCursor(Qt::PointingHandCursor);
    m_leftLayout->addWidget(m_backButton);
    connect(m_backButton, &QToolButton::clicked, this, &NavigationBar::backRequested);

    m_right = new QWidget(this);
    m_rightLayout = new QHBoxLayout(m_right);
    m_rightLayout->setContentsMargins(0, 0, 0, 0);
    m_rightLayout->setSpacing(4);

    // All three boxes share one grid cell, so the title is centred on the bar itself and not
    // between the items. The grid does not keep them apart; fitTitleView() and fitBackTitle()
    // limit the widths for that.
    grid->addWidget(m_center, 0, 0, Qt::AlignCenter);
    grid->addWidget(m_left, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_right, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    applyTint();
}

void NavigationBar::clearItems() {
    for (auto& widget : m_borrowedWidgets) {
        // The owner of a lent widget may have deleted it since it was shown; its QPointer is null
        // then.
        if (widget.isNull()) continue;
        widget->hide();
        // Taking the parent away also takes the widget out of the bar's box, and keeps it from
        // being deleted with the bar.
        widget->setParent(nullptr);
    }
    m_borrowedWidgets.clear();
    for (auto& widget : m_ownWidgets) delete widget.data();
    m_ownWidgets.clear();
}

namespace {

// An item's image as a template in the bar's tint: its shape kept, every visible pixel in the
// colour.
QIcon tinted(const QIcon& image, const QColor& color, QSize size) {
    QPixmap pixmap = image.pixmap(size, 2.0);
    QPainter painter(&pixmap);
    // SourceIn paints the colour with the alpha already in the picture, so clear parts stay clear
    // and soft edges stay soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    return QIcon(pixmap);
}

// The property under which a button keeps its untinted image; applyTint() tells image buttons from
// text buttons by it.
constexpr const char* kItemImage = "navigationBar.itemImage";

}  // namespace

// Gives back a widget that may have no parent yet: the caller adds it to a box, which adopts it. A
// custom view is returned as it is and recorded as lent, so applyTint() does not touch it.
QWidget* NavigationBar::makeButton(const std::shared_ptr<BarButtonItem>& item) {
    if (QWidget* custom = item->customView()) {
        m_borrowedWidgets.push_back(custom);
        // A name the view already carries wins over the item's identifier.
        if (!item->accessibilityIdentifier().empty() && custom->objectName().isEmpty()) {
            setAccessibilityIdentifier(custom, item->accessibilityIdentifier());
        }
        return custom;
    }
    auto* button = new QToolButton;
    setAccessibilityIdentifier(button, item->accessibilityIdentifier());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setEnabled(item->isEnabled());
    if (!item->image().isNull()) {
        // Kept untinted, so that a later tint draws it again.
        button->setProperty(kItemImage, QVariant::fromValue(item->image()));
        button->setIcon(tinted(item->image(), m_tintColor, QSize(24, 24)));
        button->setIconSize(QSize(24, 24));
    }
    button->setText(QString::fromStdString(item->title()));
    button->setToolButtonStyle(item->image().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    if (item->style() == BarButtonItemStyle::done) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    // The button must not keep its item alive; once the item is gone, a click does nothing.
    std::weak_ptr<BarButtonItem> weakItem = item;
    connect(button, &QToolButton::clicked, this, [weakItem] {
        if (auto strong = weakItem.lock()) strong->trigger();
    });
    m_ownWidgets.push_back(button);
    return button;
}

void NavigationBar::showItem(const NavigationItem* item, const std::string& title, std::optional<std::string> backTitle) {
    clearItems();
    m_backButton->setVisible(backTitle.has_value());
    // The full title is kept apart from the button's text, which fitBackTitle() may shorten, so
    // that each fit starts from the whole of it.
    m_backTitle = backTitle ? QString::fromStdString(*backTitle) : QString();
    m_backButton->setText(m_backTitle);
    m_backButton->setToolTip(m_backTitle);
    m_titleLabel->setText(QString::fromStdString(title));
    // A title view of the previous item may have left the label hidden.
    m_titleLabel->show();
    if (item == nullptr) {
        relayout();
        return;
    }
    if (QWidget* titleView = item->titleView()) {
        // Hiding the label is also the mark by which fitTitleView() knows that a title view is in
        // place.
        m_titleLabel->hide();
        m_borrowedWidgets.push_back(titleView);
        m_center->layout()->addWidget(titleView);
        titleView->show();
    }
    for (const auto& left : item->leftBarButtonItems()) {
        QWidget* button = makeButton(left);
        m_leftLayout->addWidget(button);
        button->show();
    }
    // Right items are listed from the outer edge inwards.
    for (auto it = item->rightBarButtonItems().rbegin(); it != item->rightBarButtonItems().rend(); ++it) {
        // Items A, B, C are added as C, B, A, which puts A at the right edge.
        QWidget* button = makeButton(*it);
        m_rightLayout->addWidget(button);
        button->show();
    }
    // makeButton() tints images only; the palette set here colours the text of the new buttons.
    applyTint();
    relayout();
}

void NavigationBar::relayout() {
    // Lay the bar out now, inner boxes first so the outer one sees their new sizes:
    // screens read and render the bar before the event loop runs again.
    fitTitleView();
    // fitBackTitle() reads the centre box's size hint next, so the box must be up to date by then.
    m_center->layout()->activate();
    fitBackTitle();
    m_leftLayout->activate();
    m_rightLayout->activate();
    layout()->activate();
}

// A title view stays clear of the items: centred, it is no wider than what the wider side
// leaves, the back button counting as its arrow alone (its title gives way first).
void NavigationBar::fitTitleView() {
    // isHidden() tells the label's own state even while the bar is not on screen, where
    // isVisible() would be false. With the label shown, the limit left by an earlier title view is
    // lifted.
    if (!m_titleLabel->isHidden()) {
        m_center->setMaximumWidth(QWIDGETSIZE_MAX);
        return;
    }
    constexpr int kGap = 8;
    const auto sideWidth = [](QHBoxLayout* side, const std::function<int(QWidget*)>& widthOf) {
        int total = 0;
        for (int i = 0; i < side->count(); ++i) {
            QWidget* widget = side->itemAt(i)->widget();
            // Spacing is added before each shown widget once the total is above zero, so it falls
            // between widgets and not at the ends.
            if (widget && !widget->isHidden()) total += widthOf(widget) + (total > 0 ? side->spacing() : 0);
        }
        return total;
    };
    const int left = sideWidth(m_leftLayout, [this](QWidget* widget) {
        if (widget != m_backButton) return widget->sizeHint().width();
        // Taking the text's width off leaves the arrow and the padding, the least the button can
        // shrink to.
        return widget->sizeHint().width() - m_backButton->fontMetrics().horizontalAdvance(m_backButton->text());
    });
    const int right = sideWidth(m_rightLayout, [](QWidget* widget) { return widget->sizeHint().width(); });
    const QMargins margins = layout()->contentsMargins();
    const int inner = width() - margins.left() - margins.right();
    const int side = std::max(left, right);
    // The wider side is taken off twice, since a centred box loses the same on both sides. With a
    // bar 400 wide, margins of 8 and sides of 60 and 40, inner is 384 and the limit 384 - 2 * (60
    // + 8) = 248. Without side items the whole inner width is free, and a bar too narrow gives 0.
    m_center->setMaximumWidth(std::max(0, side > 0 ? inner - 2 * (side + kGap) : inner));
}

// The left side ends where the centred title begins: a back title too long for what is left
// is elided, and one that would show hardly a letter is dropped for the arrow alone.
void NavigationBar::fitBackTitle() {
    if (m_backButton->isHidden()) return;
    constexpr int kGap = 8;
    constexpr int kFewestLetters = 3;
    const QMargins margins = layout()->contentsMargins();
    const int centreWidth = std::min(m_center->sizeHint().width(), width() - margins.left() - margins.right());
    // With nothing in the centre, the back title may run to the right margin.
    const int centreLeft = m_center->sizeHint().width() > 0 ? (width() - centreWidth) / 2 : width() - margins.right();
    int otherItems = 0;
    for (int i = 0; i < m_leftLayout->count(); ++i) {
        QWidget* widget = m_leftLayout->itemAt(i)->widget();
        if (widget && widget != m_backButton && !widget->isHidden()) {
            otherItems += widget->sizeHint().width() + m_leftLayout->spacing();
        }
    }
    // In a bar 320 wide with a title 100 wide, centreLeft is 110, which leaves 110 - 8 - 8 = 94
    // when there are no other left items.
    const int room = centreLeft - kGap - margins.left() - otherItems;
    // The full text goes back first, because the size hint below has to measure the button with
    // it; an earlier pass may have shortened it. What the hint holds beyond the text is the
    // chrome: arrow and padding.
    m_backButton->setText(m_backTitle);
    const QFontMetrics metrics = m_backButton->fontMetrics();
    const int chrome = m_backButton->sizeHint().width() - metrics.horizontalAdvance(m_backTitle);
    if (m_backTitle.isEmpty() || m_backButton->sizeHint().width() <= room) {
        return;
    }
    const QString elided = metrics.elidedText(m_backTitle, Qt::ElideRight, std::max(0, room - chrome));
    // The elided text ends with its ellipsis.
    m_backButton->setText(elided.size() > kFewestLetters ? elided : QString());
}

void NavigationBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void NavigationBar::setBackgroundImage(QImage image) {
    m_backgroundImage = std::move(image);
    update();
}

void NavigationBar::setBackgroundColor(QColor color) {
    m_backgroundColor = color;
    update();
}

void NavigationBar::setTintColor(QColor color) {
    m_tintColor = color;
    applyTint();
}

void NavigationBar::setTitleFont(QFont font) {
    m_titleLabel->setFont(font);
    // The width of the title decides how much room the back title has, so a new font needs a new
    // fit.
    relayout();
}

void NavigationBar::setTitleColor(QColor color) {
    m_titleColor = color;
    applyTint();
}

void NavigationBar::setShadowColor(std::optional<QColor> color) {
    m_shadowColor = color;
    update();
}

namespace {

// The back chevron, drawn in the bar's tint.
QIcon chevron(const QColor& color) {
    // The pixmap has 24 by 40 pixels at a ratio of 2, so the points below are in a space of 12 by
    // 20, the icon size set in applyTint().
    QPixmap pixmap(12 * 2, 20 * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(9, 2), QPointF(2, 10), QPointF(9, 18)}));
    return QIcon(pixmap);
}

}  // namespace

void NavigationBar::applyTint() {
    m_backButton->setIcon(chevron(m_tintColor));
    m_backButton->setIconSize(QSize(12, 20));
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, m_tintColor);
    palette.setColor(QPalette::WindowText, m_tintColor);
    m_backButton->setPalette(palette);
    for (auto& widget : m_ownWidgets) {
        if (widget.isNull()) continue;
        widget->setPalette(palette);
        // Drawn again from the stored image, not from the tinted icon; a text button has no such
        // property and takes its colour from the palette.
        const QVariant image = widget->property(kItemImage);
        if (auto* button = qobject_cast<QToolButton*>(widget.data()); button && image.isValid()) {
            button->setIcon(tinted(image.value<QIcon>(), m_tintColor, button->iconSize()));
        }
    }
    QPalette titlePalette = m_titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, m_titleColor);
    m_titleLabel->setPalette(titlePalette);
}

void NavigationBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!m_backgroundImage.isNull()) {
        // The image is stretched over the whole bar and replaces the colour, which is not painted
        // beneath its clear parts.
        painter.drawImage(rect(), m_backgroundImage);
    } else {
        painter.fillRect(rect(), m_backgroundColor);
    }
    // The line takes the bottom row of the bar's own height and is painted last, over the
    // background.
    if (m_shadowColor) painter.fillRect(QRect(0, this->height() - 1, width(), 1), *m_shadowColor);
}

}  // namespace platform::ui
