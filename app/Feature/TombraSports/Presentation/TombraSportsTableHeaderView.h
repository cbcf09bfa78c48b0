/*
 * Declares a header widget that the owner fills through configure and listens to through a single
 * callback, which receives the action of the clicked button.
 */
#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"

#include <QtWidgets/QWidget>

#include <functional>

class QAbstractButton;

namespace quorva {

class ZNTLabel;

// The header of one line's page: the end of validity and the line's actions.
class TombraSportsTableHeaderView : public QWidget {
    Q_OBJECT
public:
    enum class Action { weighted, gambling, secured, remove, duplicate, refreshWeighted };

    explicit TombraSportsTableHeaderView(QWidget* parent = nullptr);

    void configure(const std::string& endValidityText, const std::optional<TombraSportsBetButtonsUIModel>& buttons,
                   bool showsActions);
    void setOnAction(std::function<void(Action)> onAction) { m_onAction = std::move(onAction); }
    // Null when no button was recorded for the action.
    QAbstractButton* button(Action action) const;

private:
    ZNTLabel* m_endValidityLabel = nullptr;
    QWidget* m_gridActionButtons = nullptr;
    // Filled by the constructor in display order. The buttons belong to their Qt parent, so these
    // pointers own nothing.
    std::vector<std::pair<Action, QAbstractButton*>> m_buttons;
    std::function<void(Action)> m_onAction;
};

}  // namespace quorva
