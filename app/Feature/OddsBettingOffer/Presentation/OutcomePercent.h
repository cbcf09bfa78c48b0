#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"

#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

class ZNTLabel;

// The share of bets on an outcome under its button: "30%" and a bar of that share of the width
// (never narrower than 2 points, grey at 0 %).
class OutcomePercent : public QWidget {
public:
    explicit OutcomePercent(QWidget* parent = nullptr);

    // None hides the text and the bar.
    void configure(const std::optional<OutcomePercentUIModel>& model);

    ZNTLabel* label() const { return m_label; }
    QWidget* barContainer() const { return m_barContainer; }
    // The bar's current frame in this view, empty when hidden.
    QRect barFrame() const;
    QColor barColor() const;

    QSize sizeHint() const override { return {60, 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ZNTLabel* m_label;
    QWidget* m_barContainer;
    std::optional<OutcomePercentUIModel> m_model;
};

}  // namespace quorva
