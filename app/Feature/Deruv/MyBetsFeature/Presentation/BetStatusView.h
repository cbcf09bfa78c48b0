#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIModels.h"

#include <QtWidgets/QWidget>

class QLabel;

namespace quorva {

// The status badge at the right of a bet row: a picture for an upcoming or settled bet, a short
// upper-case text and a small picture while the match is live or finished without result.
class BetStatusView : public QWidget {
    Q_OBJECT
public:
    explicit BetStatusView(QWidget* parent = nullptr);
    void configure(MyBetsUIBetStatus status);

    QLabel* statusImageView() const { return m_statusImageView; }
    QWidget* detailedStatusView() const { return m_detailedStatusView; }
    QLabel* detailedStatusLabel() const { return m_detailedStatusLabel; }

private:
    QLabel* m_statusImageView = nullptr;
    QWidget* m_detailedStatusView = nullptr;
    QLabel* m_detailedStatusLabel = nullptr;
    QLabel* m_detailedStatusImageView = nullptr;
};

}  // namespace quorva
