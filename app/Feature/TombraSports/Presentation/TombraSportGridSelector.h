#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

#include <QtWidgets/QWidget>

#include <functional>

class QHBoxLayout;
class QPushButton;

namespace quorva {

// The row of numbered bullets above the play grid: one per line (current, ready to validate or
// incomplete) and "+" to add a line while fewer than eight are there.
class TombraSportGridSelector : public QWidget {
    Q_OBJECT
public:
    enum class BulletState { current, validable, unfulfilled };

    explicit TombraSportGridSelector(QWidget* parent = nullptr);

    void configure(const std::vector<TombraSportsBetUIModel>& bets, const std::optional<std::string>& selectedBetId,
                   bool canAdd);
    const std::optional<std::string>& selectedBetId() const { return m_selectedBetId; }
    // Bullets in line order, then the add bullet when shown.
    std::vector<QPushButton*> bullets() const;
    static BulletState state(const TombraSportsBetUIModel& bet, const std::optional<std::string>& selectedBetId);

signals:
    // A line's bullet was tapped (also the current one).
    void valueChanged();
    void addTapped();

private:
    QHBoxLayout* m_row = nullptr;
    std::vector<TombraSportsBetUIModel> m_bets;
    std::optional<std::string> m_selectedBetId;
};

}  // namespace quorva
