#pragma once

#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include <QtWidgets/QAbstractButton>

#include <optional>

class QLabel;

namespace quorva {

class BadgeView;
class ZNTLabel;

// One tab of `TabsSegmentedControl`: an optional icon above an optional title, a green line
// on top while selected, and an optional badge in the top-trailing corner.
class TabButton : public QAbstractButton {
    Q_OBJECT

public:
    // Compact in scrollable rows, regular in rows of equal tabs.
    enum class Style { compact, regular };

    TabButton(std::optional<QString> title, std::optional<QImage> image, Style style, QWidget* parent = nullptr);
    explicit TabButton(QWidget* parent = nullptr);

    Style style() const { return m_style; }
    const std::optional<QString>& title() const { return m_title; }

    bool isSelected() const { return m_isSelected; }
    // Restyles the line, background, title and icon.
    void setSelected(bool selected);

    // Shown once however often it is asked for; hidden drops it.
    void setBadgeVisible(bool visible);
    BadgeView* badgeView() const { return m_badgeView; }

    // Present only for a tab with a title, resp. an icon.
    ZNTLabel* titleLabel() const { return m_titleLabel; }
    QLabel* imageView() const { return m_imageView; }
    // The colour the icon is drawn in.
    const std::optional<QColor>& tintColor() const { return m_tintColor; }
    // The title's style for the current style and selection.
    ZNTTextStyle titleStyle() const;

    static constexpr int kGreenLineHeight = 6;
    static constexpr int kBadgeSize = 12;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setup();
    void updateTitle();
    void updateTintColor();
    void placeBadge();

    Style m_style = Style::regular;
    std::optional<QString> m_title;
    std::optional<QImage> m_image;
    bool m_isSelected = false;
    ZNTLabel* m_titleLabel = nullptr;
    QLabel* m_imageView = nullptr;
    BadgeView* m_badgeView = nullptr;
    std::optional<QColor> m_tintColor;
};

}  // namespace quorva
