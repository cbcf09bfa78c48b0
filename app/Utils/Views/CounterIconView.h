/*
 * Declares a button made of an icon label and a badge that holds the count label. configure sets
 * everything at once, while setCount changes the number alone and leaves the icon and layout as
 * they are.
 */
#pragma once

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <optional>

namespace quorva {

// An icon with a round count badge at its top-right corner; a control that reports taps
// through `clicked`.
class CounterIconView : public QAbstractButton {
public:
    explicit CounterIconView(QWidget* parent = nullptr);

    // An absent image clears the icon, an absent badge colour makes the fill transparent, and an
    // absent tint keeps the one set before.
    void configure(const std::optional<QImage>& image, const std::optional<QColor>& tintColor, std::optional<int> count,
                   const std::optional<QColor>& badgeColor, double iconWidth, double iconHeight, double badgeTop,
                   double badgeTrailing, double badgeSize);
    void setCount(std::optional<int> count);

    QLabel* iconImageView() const { return m_iconImageView; }
    QWidget* badge() const { return m_badge; }
    ZNTLabel* countLabel() const { return m_countLabel; }
    const std::optional<QColor>& iconTint() const { return m_tint; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupView();
    void layoutParts();
    void renderIcon();

    QLabel* m_iconImageView;
    // Must stay declared before m_countLabel: members are initialised in this order and the label
    // is created with the badge as its parent.
    QWidget* m_badge;
    ZNTLabel* m_countLabel;
    // Kept untinted, as the source for each rendering.
    std::optional<QImage> m_image;
    std::optional<QColor> m_tint;
    double m_badgeTop = 0;
    double m_badgeTrailing = 0;
    double m_badgeSize = 0;
    double m_iconWidth = 0;
    double m_iconHeight = 0;
};

}  // namespace quorva
