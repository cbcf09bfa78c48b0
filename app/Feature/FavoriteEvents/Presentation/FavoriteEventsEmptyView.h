#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace quorva {

class PrimaryButton;
class ZNTLabel;

// What the favourites screen shows without favourite on offer: a picture, a line and a button
// back to where the player came from.
class FavoriteEventsEmptyView : public QWidget {
public:
    explicit FavoriteEventsEmptyView(QWidget* parent = nullptr);

    std::function<void()> didTapGoToAddFavorite;

    PrimaryButton* goToAddFavoriteButton() const { return m_goToAddFavoriteButton; }
    ZNTLabel* titleLabel() const { return m_titleLabel; }

private:
    PrimaryButton* m_goToAddFavoriteButton;
    ZNTLabel* m_titleLabel;
    QLabel* m_favoriteImageView;
};

}  // namespace quorva
