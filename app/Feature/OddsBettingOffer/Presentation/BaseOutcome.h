#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>

#include <cstdint>

class QLabel;

namespace quorva {

enum class ZNTTextStyle;

// The odds button: the outcome's label on a slanted coloured left part, the odds beside it.
// Selected, a block grows over the whole button and both texts turn white; a button whose
// outcome cannot be bet is disabled and faded. A press does not change the state: the row
// decides (`setSelected`), filling never animates.
class BaseOutcome : public QAbstractButton {
    Q_OBJECT
public:
    explicit BaseOutcome(QWidget* parent = nullptr);

    static constexpr double borderWidth = 2;
    static constexpr double globalDuration = 0.3;
    static constexpr double transitionDuration = 0.1;

    void configure(const QString& odds, const QString& lib, std::int64_t pos, bool isValid, bool isSelected);
    virtual void setSelected(bool selected, bool animated);
    bool isSelected() const { return m_isSelected; }
    std::int64_t pos() const { return m_pos; }

    QLabel* outcomeLabel() const { return m_outcomeLabel; }
    QLabel* oddsLabel() const { return m_oddsLabel; }
    QWidget* leftSideView() const { return m_leftSideView; }
    // Where the selection block is drawn now.
    QRectF animatedFrame() const { return m_animatedFrame; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {50, 40}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    // Lays the parts out; subclasses place them their own way.
    virtual void setupView();
    virtual void setupLabels();
    virtual ZNTTextStyle outcomeTextStyle() const;
    // The left part with its right edge slanted 8 points, in its own coordinates.
    virtual QPainterPath greenSidePath() const;
    virtual void updateAppearance();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kInset = 4;

    // The width of the coloured left part in a button of that width.
    int labelWidth(int width) const;
    // Places the left part, the labels and the resting block for the current size and texts.
    void layoutParts();
    QRectF restingFrame() const;
    void setLabelColors(bool selected);

    QWidget* m_leftSideView;
    QLabel* m_outcomeLabel;
    QLabel* m_oddsLabel;
    QRectF m_animatedFrame;
    QColor m_borderColor;
    QColor m_blockColor;
    bool m_isSelected = false;
    std::int64_t m_pos = 0;
};

}  // namespace quorva
