#include "app/Utils/Buttons/MoreEventsButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

namespace {
constexpr int kIconSize = 16;
constexpr int kIconToText = 11;
}  // namespace

MoreEventsButton::MoreEventsButton(QWidget* parent)
    : QAbstractButton(parent), m_titleAdd(new QLabel), m_imageAdd(new QLabel) {
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // The icon and the text form one centred group; the group takes no touches, so a tap on
    // either reaches the button.
    auto* container = new QWidget(this);
    container->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* group = new QHBoxLayout(container);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(kIconToText);
    m_imageAdd->setObjectName("vod.evidavozide.moreEvents.image");
    m_imageAdd->setFixedSize(kIconSize, kIconSize);
    m_titleAdd->setObjectName("vod.evidavozide.moreEvents.title");
    // Inside a button a label takes the button-text role; the text style's colour is set on the
    // window-text one.
    m_titleAdd->setForegroundRole(QPalette::WindowText);
    m_titleAdd->setWordWrap(true);
    group->addWidget(m_imageAdd, 0, Qt::AlignVCenter);
    group->addWidget(m_titleAdd, 0, Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container, 0, Qt::AlignHCenter);
    applyLook();
}

void MoreEventsButton::update(bool isExpanded) {
    m_isExpanded = isExpanded;
    applyLook();
}

void MoreEventsButton::applyLook() {
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_12_semibold_blue);
    if (font) m_titleAdd->setFont(*font);
    QPalette palette = m_titleAdd->palette();
    if (color) palette.setColor(QPalette::WindowText, *color);
    m_titleAdd->setPalette(palette);
    const auto title = QString::fromStdString(m_isExpanded ? R::string::sports::showLess() : R::string::home::showMore());
    m_titleAdd->setText(title);
    // The button's own text (not drawn) names it for accessibility.
    setText(title);
    const auto image = ResourceLookup::image(m_isExpanded ? R::image::eventsLessEvents() : R::image::eventsMoreEvents(),
                                             QSize(kIconSize, kIconSize));
    m_imageAdd->setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
}

QSize MoreEventsButton::sizeHint() const {
    const int textWidth = m_titleAdd->sizeHint().width();
    return {kIconSize + kIconToText + textWidth, kHeight};
}

void MoreEventsButton::paintEvent(QPaintEvent*) {}

void MoreEventsButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The appearance changed: the text colour and the icon follow it.
    if (event->type() == QEvent::StyleChange) applyLook();
}

}  // namespace quorva
