#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class ViewController;
}

namespace quorva {

class TombraSportGridSelector;
class TombraSportSimpleGridSelector;
class TombraSportsBulletSelector;
class TombraSportsGridPageViewController;

// The lines' selector over one swipeable page per line: the frame that the play grid, my grids
// and pool-game my bets share. The owner makes and fills the pages; this view keeps them in
// line order and shows one.
class TombraSportsGridPagesView : public QWidget {
    Q_OBJECT
public:
    enum class Lines { editable, readOnly };

    // The pages' controller becomes a child of `owner`.
    TombraSportsGridPagesView(platform::ui::ViewController& owner, Lines lines, QWidget* parent = nullptr);
    ~TombraSportsGridPagesView() override;

    // The play grid's selector (editable lines), or the read-only one.
    TombraSportGridSelector* selector() const;
    TombraSportSimpleGridSelector* simpleSelector() const;
    TombraSportsGridPageViewController& pages() const { return *m_pages; }
    int count() const;
    QWidget* page(int index) const;
    template <class Page>
    Page* page(int index) const {
        return qobject_cast<Page*>(page(index));
    }
    QWidget* currentPage() const;
    int currentIndex() const;
    // Shows a page at once; beyond the pages nothing changes.
    void setCurrentIndex(int index);
    // Turns to a page with the pages' animation, forward or in reverse.
    void turnTo(int index);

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
    // The player swiped to the page at this index.
    void pageSwiped(int index);

private:
    QPointer<TombraSportsBulletSelector> m_selector;
    std::shared_ptr<TombraSportsGridPageViewController> m_pages;
};

}  // namespace quorva
