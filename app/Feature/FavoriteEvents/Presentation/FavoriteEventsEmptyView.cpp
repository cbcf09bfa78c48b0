/*
 * Builds the empty state once, in the constructor, as a single column, and forwards the button's
 * click to a callback that the owner sets afterwards.
 */
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsEmptyView.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

// The widgets are children of this view, so Qt deletes them with it and the raw pointers need no
// cleanup.
FavoriteEventsEmptyView::FavoriteEventsEmptyView(QWidget* parent)
    : QWidget(parent),
      m_goToAddFavoriteButton(new PrimaryButton(this)),
      m_titleLabel(new ZNTLabel(this)),
      m_favoriteImageView(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 48, 32, 48);
    layout->setSpacing(24);
    // The stretches of 1 here and 2 at the end share out the spare height, which puts the column
    // above the middle: of 300 spare pixels, about 100 go above and 200 below.
    layout->addStretch(1);
    m_favoriteImageView->setObjectName(QStringLiteral("vod.evidavozide.favoriteEvents.empty.picto"));
    // A picture has no text of its own, so a screen reader gets the title's words.
    m_favoriteImageView->setAccessibleName(QString::fromStdString(R::string::favoriteEvents::emptyTitle()));
    m_favoriteImageView->setAlignment(Qt::AlignCenter);
    // When the image cannot be found, the label stays without a picture and the rest still shows.
    if (const auto image = ResourceLookup::image(R::image::favoriteButtonMatchEmpty(), QSize(64, 64))) {
        m_favoriteImageView->setPixmap(QPixmap::fromImage(*image));
    }
    layout->addWidget(m_favoriteImageView);
    m_titleLabel->setObjectName(QStringLiteral("vod.evidavozide.favoriteEvents.empty.title"));
    m_titleLabel->setTextStyle(ZNTTextStyle::m_14_bold_darkblue);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setText(QString::fromStdString(R::string::favoriteEvents::emptyTitle()));
    layout->addWidget(m_titleLabel);
    m_goToAddFavoriteButton->setObjectName(QStringLiteral("vod.evidavozide.favoriteEvents.empty.button"));
    m_goToAddFavoriteButton->setTitle(QString::fromStdString(R::string::favoriteEvents::emptyButtonAddFavorite()));
    m_goToAddFavoriteButton->setMinimumHeight(48);
    connect(m_goToAddFavoriteButton, &QAbstractButton::clicked, this, [this] {
        // Looked up at the click, so it may be set or replaced at any time; while unset, the click
        // does nothing.
        if (didTapGoToAddFavorite) didTapGoToAddFavorite();
    });
    layout->addWidget(m_goToAddFavoriteButton);
    layout->addStretch(2);
}

}  // namespace quorva
