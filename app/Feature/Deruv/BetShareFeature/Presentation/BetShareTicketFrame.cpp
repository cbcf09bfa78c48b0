#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketFrame.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketBackground.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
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
    frame.scroll->setWidgetResizable(true);
    frame.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rootLayout->addWidget(frame.scroll);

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
    frame.shareButton = barButton(
        frame.content, "vod.evidavozide.betShare.header.shareButton", QString::fromStdString(R::string::betShare::share()),
        QStringLiteral("QPushButton { color: white; font-weight: 700; border: 1px solid white; border-radius: 16px; padding: 6px 14px; }"));
    if (const auto icon = ResourceLookup::image(R::image::betShareShareIcon(), QSize(18, 18))) {
        frame.shareButton->setIcon(QIcon(QPixmap::fromImage(*icon)));
    }
    bar->addWidget(frame.closeButton);
    bar->addStretch(1);
    bar->addWidget(frame.shareButton);
    frame.layout->addLayout(bar);
    return frame;
}

}  // namespace quorva
