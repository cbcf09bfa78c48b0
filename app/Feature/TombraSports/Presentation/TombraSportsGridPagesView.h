#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QStackedWidget;

namespace quorva {

class TombraSportGridSelector;

// The lines' selector over one page per line: the frame that the play grid, my grids and
// pool-game my bets share. The owner makes and fills the pages; this view keeps them in line
// order and shows one.
class TombraSportsGridPagesView : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsGridPagesView(QWidget* parent = nullptr);

    TombraSportGridSelector* selector() const { return m_selector; }
    int count() const;
    QWidget* page(int index) const;
    template <class Page>
    Page* page(int index) const {
        return qobject_cast<Page*>(page(index));
    }
    QWidget* currentPage() const;
    int currentIndex() const;
    void setCurrentIndex(int index);

    // As many pages as lines: new pages from makePage are appended; with fewer lines the last
    // pages are kept, so existing pages keep their state.
    void fitPages(std::size_t lines, const std::function<QWidget*(QWidget* parent)>& makePage);
    void removeAllPages();

    // The index of a line among the lines, absent when it is not there.
    template <class Line>
    static std::optional<int> indexOf(const std::vector<Line>& lines, const std::optional<std::string>& betId) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (betId && lines[i].betId == *betId) return static_cast<int>(i);
        }
        return std::nullopt;
    }

signals:
    // A line's bullet was tapped, also the current one.
    void lineChosen(const std::string& betId);
    void addTapped();

private:
    void dropPage(int index);

    QPointer<TombraSportGridSelector> m_selector;
    QPointer<QStackedWidget> m_pages;
};

}  // namespace quorva
