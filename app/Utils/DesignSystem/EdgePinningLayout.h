#pragma once

#include <QtCore/QMargins>
#include <QtWidgets/QLayout>

#include <vector>

namespace quorva {

// Pins every item to the four edges of its widget, each with its own margins (leading and
// trailing follow the layout direction). Items overlap, later ones on top.
class EdgePinningLayout final : public QLayout {
public:
    explicit EdgePinningLayout(QWidget* parent);
    ~EdgePinningLayout() override;

    void addPinnedWidget(QWidget* widget, int leading, int top, int trailing, int bottom);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Pinned {
        QLayoutItem* item;
        int leading;
        int top;
        int trailing;
        int bottom;
    };
    QRect frameFor(const Pinned& pinned, const QRect& rect) const;
    template <class SizeOf>
    QSize largest(SizeOf sizeOf) const;

    std::vector<Pinned> m_items;
};

}  // namespace quorva
