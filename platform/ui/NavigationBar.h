#pragma once

#include "platform/ui/NavigationItem.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <optional>
#include <string>
#include <vector>

class QHBoxLayout;

namespace platform::ui {

// The bar of a navigation controller: back button, left items, title, right items.
// Its look (background image, tint, title font and colour, divider) is set from outside.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int standardHeight = 44;

    explicit NavigationBar(QWidget* parent = nullptr);

    // What the bar shows for the screen on top; `backTitle` is unset when there is no back button.
    void showItem(const NavigationItem* item, const std::string& title, std::optional<std::string> backTitle);

    QToolButton* backButton() const { return m_backButton; }
    // The back title asked for; the button shows it elided, or the arrow alone, where the whole
    // of it would run under the centred title.
    const QString& backTitle() const { return m_backTitle; }
    QLabel* titleLabel() const { return m_titleLabel; }

    void setBackgroundImage(QImage image);
    const QImage& backgroundImage() const { return m_backgroundImage; }
    void setBackgroundColor(QColor color);
    void setTintColor(QColor color);
    QColor tintColor() const { return m_tintColor; }
    void setTitleFont(QFont font);
    void setTitleColor(QColor color);
    // The line under the bar; none draws no line.
    void setShadowColor(std::optional<QColor> color);
    const std::optional<QColor>& shadowColor() const { return m_shadowColor; }
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent) { m_translucent = translucent; }

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearItems();
    QWidget* makeButton(const std::shared_ptr<BarButtonItem>& item);
    void applyTint();
    void relayout();
    void fitTitleView();
    void fitBackTitle();

    QToolButton* m_backButton = nullptr;
    QString m_backTitle;
    QLabel* m_titleLabel = nullptr;
    QWidget* m_left = nullptr;
    QWidget* m_right = nullptr;
    QHBoxLayout* m_leftLayout = nullptr;
    QHBoxLayout* m_rightLayout = nullptr;
    QWidget* m_center = nullptr;
    std::vector<QPointer<QWidget>> m_ownWidgets;
    std::vector<QPointer<QWidget>> m_borrowedWidgets;
    QImage m_backgroundImage;
    QColor m_backgroundColor = QColor(0xF7, 0xF7, 0xF7);
    QColor m_tintColor = QColor(0x00, 0x7A, 0xFF);
    QColor m_titleColor = Qt::black;
    std::optional<QColor> m_shadowColor = QColor(0, 0, 0, 60);
    bool m_translucent = true;
};

}  // namespace platform::ui
