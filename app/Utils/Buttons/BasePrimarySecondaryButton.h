#pragma once

#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include <QtWidgets/QAbstractButton>

#include <map>
#include <optional>

namespace quorva {

// What the app's self-drawn buttons share: titles, title colours, images and background
// images per control state, drawn by the button itself.
class StyledButton : public QAbstractButton {
public:
    explicit StyledButton(QWidget* parent = nullptr);

    virtual void setTitle(const std::optional<QString>& title, ControlState state = ControlState::normal);
    std::optional<QString> title(ControlState state = ControlState::normal) const;
    void setTitleColor(const std::optional<QColor>& color, ControlState state = ControlState::normal);
    std::optional<QColor> titleColor(ControlState state) const;
    void setImage(const std::optional<QImage>& image, ControlState state = ControlState::normal);
    std::optional<QImage> image(ControlState state) const;
    void setTitleFont(const QFont& font) { m_titleFont = font; update(); }
    const QFont& titleFont() const { return m_titleFont; }

    std::optional<QColor> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const std::optional<QColor>& color) { m_backgroundColor = color; update(); }
    double borderWidth() const { return m_borderWidth; }
    std::optional<QColor> borderColor() const { return m_borderColor; }
    void setBorder(double width, const std::optional<QColor>& color);

    QMargins contentEdgeInsets;
    QMargins imageEdgeInsets;  // left/right offsets of the image, as the toolkit reads them
    bool adjustsImageWhenHighlighted = true;
    // Right to left: the image after the title.
    bool imageTrailsTitle = false;

    // The selected state is the owner's to set; a tap does not change it.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // The state drawn now.
    ControlState currentState() const;

    QSize sizeHint() const override;

    // Off: the button keeps its look but ignores touches and keys; clicks go to what lies
    // beneath.
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::map<ControlState, QString> m_titles;
    std::map<ControlState, QColor> m_titleColors;
    std::map<ControlState, QImage> m_images;
    QFont m_titleFont;
    std::optional<QColor> m_backgroundColor;
    double m_borderWidth = 0;
    std::optional<QColor> m_borderColor;
    bool m_userInteractionEnabled = true;
    bool m_selected = false;
};

// The two-state buttons: titles in capitals, style fonts and colours, backgrounds that follow
// the appearance. Only the subclasses are built; they run `applyStyle()` when created.
class BasePrimarySecondaryButton : public StyledButton {
public:
    explicit BasePrimarySecondaryButton(QWidget* parent = nullptr);

    virtual ZNTTextStyle textStyle() const = 0;
    virtual void applyStyle();
    virtual void applyBackground() = 0;

    // A present title is upper-cased as a whole, whatever the locale.
    void setTitle(const std::optional<QString>& title, ControlState state = ControlState::normal) override;

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace quorva
