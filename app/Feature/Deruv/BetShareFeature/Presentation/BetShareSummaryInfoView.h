#pragma once

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <string>

namespace quorva {

// One big figure of a share ticket: its title on the left, its value on the right, both
// upper-cased, over a separator line whose height the screen gives (none by default).
class BetShareSummaryInfoView final : public QWidget {
public:
    explicit BetShareSummaryInfoView(QWidget* parent = nullptr);

    void setTitle(const std::string& title, const QColor& color);
    void setValue(const std::string& value, const QColor& color);
    void setAccessibilityIdentifiers(const std::string& suffix);
    void setSeparatorHeight(int height);
    // The value's size: the screen gives the three values one common size.
    void setValueFontSize(double size);
    // The size at which the value fits beside the title, never under half the default.
    double fittingValueFontSize() const;

    ZNTLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* valueLabel() const { return m_valueLabel; }
    QWidget* bottomSeparatorView() const { return m_bottomSeparatorView; }

    static constexpr double kDefaultFontSize = 20;
    static constexpr int kStackViewSpacing = 8;

private:
    QPointer<ZNTLabel> m_titleLabel;
    QPointer<ZNTLabel> m_valueLabel;
    QPointer<QWidget> m_bottomSeparatorView;
};

}  // namespace quorva
