/*
 * Supplies the frame and the common parts of share tickets, and turns a finished ticket into an
 * image. A caller starts with make, adds its rows to the returned layout and then gives the
 * content to the scroll area. The label, separator and notice helpers create widgets under the
 * given parent. Taking the picture hides the two buttons, brings pending rows and layouts up to
 * date, grabs the content and shows the buttons again, so that order matters.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketFrame.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketBackground.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// A hidden button keeps its room, so the bar does not move when the picture is taken.
QPushButton* barButton(QWidget* parent, const char* identifier, const QString& text, const QString& style) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(identifier));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

}  // namespace

BetShareTicketFrame BetShareTicketFrame::make(QWidget* root, QMargins margins, int spacing) {
    BetShareTicketFrame frame;
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    frame.scroll = new QScrollArea(root);
    frame.scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, which suits the horizontal scroll bar being
    // switched off.
    frame.scroll->setWidgetResizable(true);
    frame.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rootLayout->addWidget(frame.scroll);

    // Created without a parent: it belongs to nobody until the caller passes it to the scroll
    // area, which then takes ownership.
    frame.content = new BetShareTicketBackground;
    frame.content->setObjectName(QStringLiteral("vod.evidavozide.betShare.content"));
    frame.layout = new QVBoxLayout(frame.content);
    frame.layout->setContentsMargins(margins);
    frame.layout->setSpacing(spacing);

    auto* bar = new QHBoxLayout;
    frame.closeButton = barButton(frame.content, "vod.evidavozide.betShare.back.button", QStringLiteral("✕"),
                                  QStringLiteral("QPushButton { color: white; font-size: 20px; border: none; padding: 6px; }"));
    frame.closeButton->setAccessibleName(QString::fromStdString(R::string::common::back()));
    frame.closeButton->setFlat(true);
    bar->addWidget(frame.closeButton);
    bar->addStretch(1);
    frame.layout->addLayout(bar);
    return frame;
}

ZNTLabel* BetShareTicketFrame::label(QWidget* parent, const char* identifier, ZNTTextStyle style, const QColor& color) {
    auto* made = new ZNTLabel(parent);
    // A null identifier leaves the label unnamed, for callers that name it later, as
    // BetShareSummaryInfoView does.
    if (identifier) made->setObjectName(QString::fromLatin1(identifier));
    // When the style has no font the label keeps the one it was made with.
    if (const auto font = ResourceLookup::fontAndColor(style, Appearance::light).first) made->setFont(*font);
    made->setTextColor(color);
    made->setWordWrap(true);
    return made;
}

QColor BetShareTicketFrame::paperInk() { return QColor(0x0B, 0x1F, 0x3A); }

QWidget* BetShareTicketFrame::separator(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    // A plain widget does not paint its palette's window colour unless this is set, and the line
    // would be invisible.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(ColorResource{&R::hostingBundle(), "BetShareBackgroundBlue"}, Appearance::light)
                                           .value_or(QColor(0x0A, 0x2A, 0x6B)));
    line->setPalette(palette);
    return line;
}

// The returned layout has no parent yet, so the caller must add it to one; its two labels already
// belong to the given parent.
QLayout* BetShareTicketFrame::notice(QWidget* parent) {
    auto* notice = new QHBoxLayout;
    notice->setSpacing(10);
    auto* forbidden = new QLabel(parent);
    forbidden->setObjectName(QStringLiteral("vod.evidavozide.betShare.forbidden.image"));
    forbidden->setAccessibleName(QString::fromStdString(R::string::common::forbidden18()));
    // Without the picture the label stays blank but keeps its accessible name.
    if (const auto picture = ResourceLookup::image(R::image::commonIconsAge(), QSize(28, 28))) {
        forbidden->setPixmap(QPixmap::fromImage(*picture));
    }
    auto* arjel = label(parent, "vod.evidavozide.betShare.arjel.label", ZNTTextStyle::m_10_semibold_white);
    arjel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    arjel->setText(QString::fromStdString(R::string::betShare::arjel()).toUpper());
    notice->addWidget(forbidden, 0, Qt::AlignTop);
    notice->addWidget(arjel, 1);
    return notice;
}

void BetShareTicketFrame::clear(QLayout* layout) {
    // takeAt hands over the item, which must be deleted here. The widget is deleted later because
    // the call may come from one of its own events.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
}

// Null content gives a null image at once; otherwise both buttons must exist. The last part should
// be a direct child of the content, as its geometry is read in the content's coordinates.
QImage BetShareTicketFrame::picture(QWidget* content, QPushButton* closeButton, QPushButton* shareButton,
                                    const QWidget* lastPart) {
    if (!content) return {};
    closeButton->hide();
    shareButton->hide();
    // Rows added just before the tap are only shown by a queued call: show and lay them out
    // now, or the picture would lack them.
    for (QWidget* child : content->findChildren<QWidget*>()) {
        // Children hidden on purpose, such as the separator of a last summary row, carry the
        // explicit flag and stay hidden.
        if (child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    }
    // Runs the waiting layout requests of all widgets now, so the geometry read below is current.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // bottom() is the last row inside the part, hence the 1: a part at 100 with height 50 has
    // bottom 149 and gives an area 150 high.
    const QRect area(0, 0, content->width(), lastPart ? lastPart->geometry().bottom() + 1 : content->height());
    // grab() draws at the window's device pixel ratio, as the screen shows it.
    QImage image = area.width() > 0 && area.height() > 0 ? content->grab(area).toImage() : QImage();
    closeButton->show();
    shareButton->show();
    return image;
}

}  // namespace quorva
