#pragma once

#include <QtWidgets/QWidget>

#include <functional>

namespace quorva {

// A row of dots, one lit; a tap left or right of the lit dot moves it by one.
class PageControl : public QWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);

    std::function<void(PageControl&)> onValueChanged;
    // What a tap does: one page towards the tapped side.
    void tap(bool towardsEnd);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_numberOfPages = 0;
    int m_currentPage = 0;
};

}  // namespace quorva
