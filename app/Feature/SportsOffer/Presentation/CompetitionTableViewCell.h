#pragma once

#include "app/Feature/SportsOffer/Presentation/CompetitionsUIModel.h"

#include "platform/ui/TableViewCell.h"

#include <optional>

namespace quorva {

class CompetitionTableViewCellDelegate;
class CompetitionView;
class ZNTAnimatedSwitch;

// Two competitions side by side, each with its favourite switch. The row passes taps and
// switches on to its delegate and never changes a flag itself: the next configure brings the
// stored state.
class CompetitionTableViewCell : public platform::ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "CompetitionTableViewCell";

    explicit CompetitionTableViewCell(QWidget* parent = nullptr);

    void configure(const CompetitionsUIModel& model);
    void prepareForReuse() override;

    CompetitionView* competitionViewLeft() const { return m_competitionViewLeft; }
    CompetitionView* competitionViewRight() const { return m_competitionViewRight; }
    ZNTAnimatedSwitch* favoriteSwitchLeft() const { return m_favoriteSwitchLeft; }
    ZNTAnimatedSwitch* favoriteSwitchRight() const { return m_favoriteSwitchRight; }
    const std::optional<CompetitionsUIModel>& model() const { return m_model; }

    CompetitionTableViewCellDelegate* delegate = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void didTouchCompetitionView(CompetitionView* sender);
    void onFavoriteSwitchTouchDown();
    void onFavoriteSwitchValueChanged(ZNTAnimatedSwitch* sender);
    void setupFavoriteSwitch(ZNTAnimatedSwitch& favoriteSwitch);
    void configureHalf(const std::optional<CompetDomainModel>& competition, CompetitionView& view,
                       ZNTAnimatedSwitch& favoriteSwitch, std::int64_t rowSportId);

    CompetitionView* m_competitionViewLeft;
    ZNTAnimatedSwitch* m_favoriteSwitchLeft;
    CompetitionView* m_competitionViewRight;
    ZNTAnimatedSwitch* m_favoriteSwitchRight;
    // Between a switch's touch-down and its value change only.
    bool m_feedbackGenerator = false;
    std::optional<CompetitionsUIModel> m_model;
};

}  // namespace quorva
