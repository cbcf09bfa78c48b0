#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"

namespace quorva {

// The outcome button in a column of choices: the name, on as many lines as it needs, on the
// green left part, and the figure held at the right edge with a clear gap between them.
class ColumnOutcome : public BaseOutcome {
    Q_OBJECT
public:
    explicit ColumnOutcome(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    // The base constructor runs only the base setup; this one runs it again with its own.
    void setupView() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The green part's width in a button of that width: the name's, between 42 points and what
    // leaves room for the figure.
    int sideWidth(int width) const;

    static constexpr int kInset = 4;
    static constexpr int kOddsGap = 68;
    static constexpr int kOddsRight = 16;
};

}  // namespace quorva
