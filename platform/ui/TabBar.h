/*
 * Declares a painted tab bar and the buttons it is made of. The owner passes one entry per tab,
 * sets the selection and listens to tabTapped; the bar creates the buttons and hands its colours
 * and font down to them.
 */
#pragma once

#include "platform/ui/TabBarItem.h"

#include <QtCore/QPointer>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

class QHBoxLayout;

namespace platform::ui {

// One tab of the bar: image above title, with an optional badge.
class TabBarButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TabBarButton(QWidget* parent = nullptr);

    // The item may be null. It is read during the call and not kept, so call again after it
    // changes.
    void setItem(const TabBarItem* item, const std::string& fallbackTitle);
    void setColors(QColor selected, QColor unselected);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setTitleFont(QFont font);
    QString badgeText() const { return m_badge; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_image;
    QIcon m_selectedImage;
    QString m_badge;
    // Also true with an empty m_badge, which draws a dot.
    bool m_hasBadge = false;
    bool m_selected = false;
    QColor m_selectedColor;
    QColor m_unselectedColor;
    QFont m_titleFont;
};

// The bar of a tab bar controller.
class TabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int standardHeight = 56;

    explicit TabBar(QWidget* parent = nullptr);

    // The item is not owned and has to live only through setEntries. When it is null, the tab
    // shows the fallback title without image or badge.
    struct Entry {
        const TabBarItem* item = nullptr;
        std::string fallbackTitle;
    };
    // Reuses the buttons already there. New ones start unselected, so follow with
    // setSelectedIndex.
    void setEntries(const std::vector<Entry>& entries);
    void setSelectedIndex(int index);
    int count() const { return static_cast<int>(m_buttons.size()); }
    // Null when the index is out of range.
    TabBarButton* buttonAt(int index) const;

    void setBackgroundBrush(QBrush brush);
    const QBrush& backgroundBrush() const { return m_background; }
    void setTintColor(QColor color);
    void setUnselectedItemTintColor(QColor color);
    void setTitleFont(QFont font);

signals:
    void tabTapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColors();

    QHBoxLayout* m_layout = nullptr;
    // Children of the bar, in tab order.
    std::vector<TabBarButton*> m_buttons;
    QBrush m_background = QColor(0xF9, 0xF9, 0xF9);
    QColor m_tint = QColor(0x00, 0x7A, 0xFF);
    QColor m_unselectedTint = QColor(0x99, 0x99, 0x99);
    QFont m_titleFont;
};

}  // namespace platform::ui
