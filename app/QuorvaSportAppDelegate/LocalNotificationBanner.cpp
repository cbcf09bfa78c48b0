/*
 * Drives a framed two-line banner: present() stores the request, fills both labels and lays the
 * frame across the top of its parent, and a left click inside hands the stored request to the tap
 * callback. The stored request also serves as the armed flag, so one presentation yields at most
 * one tap. Colours come from the app's resources through a style sheet, worked out at construction
 * and again on a style change.
 */
#include "app/QuorvaSportAppDelegate/LocalNotificationBanner.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

LocalNotificationBanner::LocalNotificationBanner(QWidget* parent)
    : QFrame(parent), m_title(new QLabel(this)), m_body(new QLabel(this)) {
    setObjectName(kObjectName);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_StyledBackground, true);
    m_title->setObjectName(QString(kObjectName) + ".title");
    m_body->setObjectName(QString(kObjectName) + ".body");
    m_body->setWordWrap(true);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setText(QApplication::applicationName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(4);
    layout->addWidget(m_title);
    layout->addWidget(m_body);
    applyColors();
    hide();
}

void LocalNotificationBanner::present(const platform::LocalNotificationRequest& request) {
    m_request = request;
    // A missing or empty title falls back to the application name, which also replaces the title
    // of an earlier request.
    if (request.contentTitle && !request.contentTitle->empty())
        m_title->setText(QString::fromStdString(*request.contentTitle));
    else
        m_title->setText(QApplication::applicationName());
    m_body->setText(QString::fromStdString(request.contentBody.value_or("")));
    if (parentWidget()) {
        const int margin = 8;
        // A parent 390 wide gives 390 - 16 = 374; one of 16 or less leaves no room, and the size
        // hint is used instead.
        const int width = parentWidget()->width() - 2 * margin;
        setFixedWidth(width > 0 ? width : sizeHint().width());
        // The width is fixed first, so the height is worked out for the body as it wraps at that
        // width.
        adjustSize();
        move(margin, margin);
    }
    show();
    raise();
}

void LocalNotificationBanner::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // The widget that took the press also gets the release, so the rect test lets the player
    // cancel by dragging off before letting go.
    if (event->button() != Qt::LeftButton || !m_request || !rect().contains(event->position().toPoint())) return;
    // Moved out and cleared before the callback runs, so a callback that presents another request
    // does not have it wiped afterwards.
    const auto request = std::move(*m_request);
    m_request.reset();
    hide();
    if (m_onTap) m_onTap(request);
}

void LocalNotificationBanner::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::StyleChange) applyColors();
}

void LocalNotificationBanner::applyColors() {
    // A colour that cannot be looked up falls back to a fixed one, and HexArgb below keeps the
    // alpha that a plain name() would drop.
    const QColor background = ResourceLookup::color(R::color::background_Secondary()).value_or(QColor(Qt::white));
    const QColor text = ResourceLookup::color(R::color::content_Primary_ZNT()).value_or(QColor(Qt::black));
    const QColor border = ResourceLookup::color(R::color::content_Divider()).value_or(QColor(Qt::gray));
    // The labels are named in the sheet so it does not cascade into anything else.
    const QString sheet = QString("#%1 { background-color: %2; border: 1px solid %3; border-radius: 12px; }"
                                  "#%1 QLabel { color: %4; background: transparent; border: none; }")
                              .arg(kObjectName, background.name(QColor::HexArgb), border.name(QColor::HexArgb),
                                   text.name(QColor::HexArgb));
    // Setting a sheet is itself a style change: only a new one is set, or each would call the next.
    if (sheet != styleSheet()) setStyleSheet(sheet);
}

}  // namespace quorva
