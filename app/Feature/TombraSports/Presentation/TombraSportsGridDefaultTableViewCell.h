#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"

#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <array>
#include <functional>

class QToolButton;

namespace quorva {

class TombraSportGridEventStatus;
class TombraSportGridOutcomeView;
class TombraSportsLabelRightView;
class ZNTLabel;

// One match of a grid: its number, the two opponents with their handicaps, up to three outcome
// selectors (or a status badge) and a right-hand element (statistics button, live badge or a
// short text). It only shows its model; taps go to the owner.
class TombraSportsGridDefaultTableViewCell : public QWidget {
    Q_OBJECT
public:
    // The outcome's label and whether it was picked before the tap.
    using OutcomeTap = std::function<void(std::int64_t eventId, const std::optional<std::string>& betId,
                                          const std::string& label, bool isSelected)>;
    using StatsTap = std::function<void(std::int64_t eventId, const std::string& gridType)>;

    explicit TombraSportsGridDefaultTableViewCell(QWidget* parent = nullptr);

    void configure(const TombraSportsEventUIModel& model);
    void setOnOutcome(OutcomeTap tap) { m_onOutcome = std::move(tap); }
    void setOnStats(StatsTap tap) { m_onStats = std::move(tap); }

    const TombraSportsEventUIModel& model() const { return m_model; }
    TombraSportGridOutcomeView* outcomeButton(std::size_t index) const { return m_outcomes.at(index); }

    // The row's fixed parts; the two opponents share what is left equally.
    static constexpr int kMargin = 8;
    static constexpr int kSpacing = 6;
    static constexpr int kMatchNumberWidth = 18;
    static constexpr int kOutcomesWidth = 100;
    // The right-hand slot: a score, a date or the live mark on two lines at most.
    static constexpr int kRightElementWidth = 52;
    // Where the outcomes' column starts in a row of that width, for what is drawn under it.
    static int outcomesLeft(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A name wider than its side is drawn smaller, down to half its size, rather than cut.
    void fitNames();
    void updateRightElement(const std::optional<RightElementUIModel>& element);

    TombraSportsEventUIModel m_model;
    ZNTLabel* m_matchNumber = nullptr;
    ZNTLabel* m_team1 = nullptr;
    ZNTLabel* m_team1Handicap = nullptr;
    ZNTLabel* m_team2 = nullptr;
    ZNTLabel* m_team2Handicap = nullptr;
    QWidget* m_outcomesView = nullptr;
    std::array<TombraSportGridOutcomeView*, 3> m_outcomes{};
    TombraSportGridEventStatus* m_status = nullptr;
    QToolButton* m_statsButton = nullptr;
    TombraSportsLabelRightView* m_rightView = nullptr;
    // The names' own face, before any fitting.
    std::optional<QFont> m_nameFont;
    OutcomeTap m_onOutcome;
    StatsTap m_onStats;
};

}  // namespace quorva
