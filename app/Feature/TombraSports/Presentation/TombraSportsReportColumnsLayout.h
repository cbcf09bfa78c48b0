#pragma once

#include <QtWidgets/QLayout>

#include <array>

namespace quorva {

// The three columns of a report row, shared by the title row and each line so that they line
// up: rank from 14 points in, 24 % of the row's width; winners 40 %; amount to the trailing edge.
// Each column is as tall as its wrapped text needs, the row as tall as its tallest column. The
// texts of the second and third columns start a little in from their column's edge, so that a
// text filling the column before never runs into them.
class TombraSportsReportColumnsLayout : public QLayout {
public:
    static constexpr int kLeading = 14;
    static constexpr double kRankShare = 0.24;
    static constexpr double kWinnersShare = 0.40;
    static constexpr int kTextGap = 8;

    explicit TombraSportsReportColumnsLayout(QWidget* parent, int minimumHeight);
    ~TombraSportsReportColumnsLayout() override;

    // The rectangles of the three columns in a row of that width, leading column first. A rank
    // column given a minimum width takes it from the winners column.
    static std::array<QRect, 3> columns(int width, int height, int rankMinimumWidth = 0);
    void setRankMinimumWidth(int width);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    std::array<QLayoutItem*, 3> m_items{};
    int m_count = 0;
    int m_minimumHeight = 0;
    int m_rankMinimumWidth = 0;
};

}  // namespace quorva
