#pragma once

#include <QtWidgets/QWidget>

namespace quorva {

class ZNTLabel;

// Under a match of a validated grid: its live score and its clock.
class TombraSportsGridLiveTableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsGridLiveTableViewCell(QWidget* parent = nullptr);
    void configure(const std::string& score, const std::string& chrono);

private:
    ZNTLabel* m_scoreLabel = nullptr;
    ZNTLabel* m_chronoLabel = nullptr;
};

}  // namespace quorva
