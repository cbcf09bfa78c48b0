#pragma once

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

#include <optional>

class QLabel;

namespace quorva {

class ZNTLabel;

// The round floating button that leads to the bet slip: a white ring around a coloured face,
// the cart icon, the odds text under it and a count badge at the top-right corner. It holds no
// cart logic: its screen pushes the count and the odds.
class CartButton final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int borderSize = 3;
    static constexpr int badgeSize = 20;

    explicit CartButton(QWidget* parent = nullptr);

    // A count other than 0 shows it in the badge with a pop; 0 shrinks the badge away.
    void updateBadge(std::int64_t count);
    // Not animated by itself: the caller animates it. Absent odds keep the last text.
    void updateAppearance(const std::optional<QString>& odds, double iconSize, double iconTop, double oddsAlpha);
    void updateColors();

    double iconSize() const { return m_iconSize; }
    double iconTop() const { return m_iconTop; }
    double oddsAlpha() const { return m_oddsAlpha; }
    double badgeScale() const { return m_badgeScale; }
    bool isBadgeVisible() const;
    QColor faceColor() const { return m_faceColor; }
    bool isGradientShown() const { return m_gradientShown; }

    QSize sizeHint() const override { return {68, 68}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutContent();
    void setBadgeScale(double scale);
    void animateBadge(double to, std::function<void()> then);

    QWidget* m_badge = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_icon = nullptr;
    ZNTLabel* m_oddsLabel = nullptr;
    double m_iconSize = 30;
    double m_iconTop = 19;
    double m_oddsAlpha = 0;
    double m_badgeScale = 0.1;
    // The context of the badge's animation under way; a newer change deletes it, which stops it.
    QPointer<QObject> m_badgeAnimation;
    QColor m_faceColor;
    bool m_gradientShown = false;
};

}  // namespace quorva
