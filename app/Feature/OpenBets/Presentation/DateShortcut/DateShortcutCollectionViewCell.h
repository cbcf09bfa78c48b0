#pragma once

#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutUIModel.h"

#include "platform/ui/CollectionView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include <optional>
#include <vector>

namespace quorva {

// One day of the bar: day of the week, day number and month, with a frame marking the
// selected day. Its look comes from its model only, never from the collection's selection.
class DateShortcutCollectionViewCell : public platform::ui::CollectionViewCell {
    Q_OBJECT
public:
    enum class DisplayState { selected, disabled, unselected };

    explicit DateShortcutCollectionViewCell(QWidget* parent = nullptr);

    void configure(const DateShortcutUIModel& model);
    void apply(DisplayState state);
    std::optional<DisplayState> displayState() const { return m_state; }

    QLabel* dayOfWeekLabel() const { return m_dayOfWeekLabel; }
    QLabel* dayNumberLabel() const { return m_dayNumberLabel; }
    QLabel* monthLabel() const { return m_monthLabel; }
    QWidget* selectedView() const { return m_selectedView; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupAccessibility();

    QPointer<QLabel> m_dayOfWeekLabel;
    QPointer<QLabel> m_dayNumberLabel;
    QPointer<QLabel> m_monthLabel;
    QPointer<QWidget> m_selectedView;
    // The labels whose colour follows the state.
    std::vector<QPointer<QLabel>> m_labels;
    std::optional<DisplayState> m_state;
};

}  // namespace quorva
