#pragma once

#include <QtWidgets/QAbstractButton>

class QLabel;

namespace quorva {

// The button of an event's show-more row: an icon and a text, centred together, offering
// more rows while the event is collapsed and fewer while it is expanded.
class MoreEventsButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kHeight = 40;

    explicit MoreEventsButton(QWidget* parent = nullptr);

    // The expanded look when true, the collapsed one otherwise; a new button is collapsed.
    void update(bool isExpanded);

    QLabel* titleAdd() const { return m_titleAdd; }
    QLabel* imageAdd() const { return m_imageAdd; }
    bool isExpanded() const { return m_isExpanded; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLook();

    QLabel* m_titleAdd;
    QLabel* m_imageAdd;
    bool m_isExpanded = false;
};

}  // namespace quorva
