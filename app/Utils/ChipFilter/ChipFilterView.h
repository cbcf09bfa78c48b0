#pragma once

#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include <QtWidgets/QWidget>

#include <functional>

namespace quorva {

// A small rounded label that filters a list; its colours come from its style.
class ChipFilterView : public QWidget {
    Q_OBJECT

public:
    using Callback = std::function<void(const ChipFilterUIModel&)>;

    ChipFilterView(ChipFilterUIModel filter, Callback didTouchChipFilter = {}, QWidget* parent = nullptr);

    const ChipFilterUIModel& filter() const { return m_filter; }
    QColor backgroundColor() const;
    QColor textColor() const;
    // The localized "selected" or "deselected".
    QString accessibilityValue() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kMinimumHeight = 32;
    static constexpr int kHorizontalPadding = 8;
    static constexpr int kCornerRadius = 5;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont chipFont() const;

    ChipFilterUIModel m_filter;
    Callback m_didTouchChipFilter;
};

}  // namespace quorva
