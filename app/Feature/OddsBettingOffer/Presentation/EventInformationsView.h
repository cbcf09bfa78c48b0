#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsModel.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <optional>
#include <string>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace quorva {

class SportIcon;
class ZNTAnimatedSwitch;
class ZNTLabel;

// Told by an event header.
class EventInformationsViewDelegate {
public:
    virtual ~EventInformationsViewDelegate() = default;
    virtual void didTapMoreMarkets(std::int64_t eventId) = 0;
    virtual void didChangeFavorite(const EventInformationsModel& event, bool isFavorite) = 0;
};

// An event's header: sport pictogram, match, competition with its flag, details line, the
// more-markets title and the favourite star. The whole header is one tap target; only the
// star lies above it.
class EventInformationsView : public QWidget {
public:
    static constexpr int kFlagSide = 14;

    explicit EventInformationsView(QWidget* parent = nullptr);

    void setSportImage(std::int64_t sportId);
    // None hides the more-markets title.
    void setMoreBetsTitle(const std::optional<QString>& title);
    void setFlag(const std::string& compFlag);

    ZNTLabel* matchLabel() const { return m_matchLabel; }
    ZNTLabel* competitionLabel() const { return m_competitionLabel; }
    ZNTLabel* detailsLabel() const { return m_detailsLabel; }
    QLabel* flagImage() const { return m_flagImage; }
    QPushButton* moreBetsButton() const { return m_moreBetsButton; }
    QAbstractButton* fullViewButton() const { return m_fullViewButton; }
    ZNTAnimatedSwitch* favoriteSwitch() const { return m_favoriteSwitch; }
    SportIcon* pictoSportImageView() const { return m_pictoSportImageView; }

    std::optional<EventInformationsModel> eventInformationsModel;
    EventInformationsViewDelegate* delegate = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupFavoriteAnimation();
    void applyTextColors();
    // The more-markets button's colour and chevron, which follow the look, not the row.
    void applyMoreBetsLook();
    void onTouchUpInsideMoreMarkets();
    void onFavoriteSwitchValueChanged();

    QWidget* m_pictoHolder;
    SportIcon* m_pictoSportImageView = nullptr;
    ZNTLabel* m_matchLabel;
    ZNTLabel* m_competitionLabel;
    ZNTLabel* m_detailsLabel;
    QLabel* m_flagImage;
    QPushButton* m_moreBetsButton;
    QAbstractButton* m_fullViewButton;
    ZNTAnimatedSwitch* m_favoriteSwitch;
    // The flag shown, so that a reused row of the same competition's country keeps its picture.
    std::optional<std::string> m_flagCode;
};

}  // namespace quorva
