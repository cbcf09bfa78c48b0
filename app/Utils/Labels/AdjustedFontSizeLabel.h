#pragma once

#include <QtWidgets/QLabel>

#include <optional>

namespace quorva {

class AdjustedFontSizeLabel;

class AdjustedFontSizeLabelDelegate {
public:
    virtual ~AdjustedFontSizeLabelDelegate() = default;
    virtual void adjustedFontSizeLabel(AdjustedFontSizeLabel& label, double didAdjustFontSize) = 0;
};

// A one-line label that shrinks its font to fit its width (down to half) and reports the size it
// shrank to, so that a screen can give several labels the same size.
class AdjustedFontSizeLabel : public QLabel {
public:
    explicit AdjustedFontSizeLabel(QWidget* parent = nullptr);

    std::optional<double> adjustedFontSize() const { return m_adjustedFontSize; }
    AdjustedFontSizeLabelDelegate* delegate() const { return m_delegate; }
    void setDelegate(AdjustedFontSizeLabelDelegate* delegate) { m_delegate = delegate; }
    double minimumScaleFactor() const { return 0.5; }

    // The layout pass: measures the text against the width.
    void layoutSubviews();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> m_adjustedFontSize;
    AdjustedFontSizeLabelDelegate* m_delegate = nullptr;
};

}  // namespace quorva
