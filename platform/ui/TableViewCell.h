#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <string>

namespace platform::ui {

class TableView;

enum class TableViewCellSelectionStyle { none, standard };

// A row of a table. Subclasses put their widgets in `contentView()`; the table sizes
// the cell to its width and, with automatic heights, to the content's height for it.
class TableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit TableViewCell(QWidget* parent = nullptr);

    const std::string& reuseIdentifier() const { return m_reuseIdentifier; }
    QWidget* contentView() const { return m_contentView; }

    // Called before a cell taken from the reuse pool is handed out again.
    virtual void prepareForReuse() {}
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated);
    TableViewCellSelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(TableViewCellSelectionStyle style) { m_selectionStyle = style; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TableView;
    friend class CollectionView;

    QWidget* m_contentView = nullptr;
    std::string m_reuseIdentifier;
    bool m_selected = false;
    TableViewCellSelectionStyle m_selectionStyle = TableViewCellSelectionStyle::standard;
};

// A reusable section header or footer.
class TableViewHeaderFooterView : public QWidget {
    Q_OBJECT
public:
    explicit TableViewHeaderFooterView(QWidget* parent = nullptr);

    const std::string& reuseIdentifier() const { return m_reuseIdentifier; }
    QWidget* contentView() const { return m_contentView; }
    virtual void prepareForReuse() {}

private:
    friend class TableView;

    QWidget* m_contentView = nullptr;
    std::string m_reuseIdentifier;
};

}  // namespace platform::ui
