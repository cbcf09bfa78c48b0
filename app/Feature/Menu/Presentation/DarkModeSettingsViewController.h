/*
 * Declares the appearance screen, which forwards picks to its presenter and receives the selected
 * mode back as that presenter's view. The rows' selection is changed in select alone, so the marks
 * follow what the presenter reports.
 */
#pragma once

#include "app/Feature/Menu/Presentation/DarkModeSettingsPresenterProtocol.h"
#include "app/Feature/Menu/Presentation/DarkModeSettingsViewProtocol.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Views/RadioButtonView.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

// The appearance choice: light, dark or following the system, one radio row each.
class DarkModeSettingsViewController final : public platform::ui::ViewController,
                                             public DarkModeSettingsViewProtocol {
    Q_OBJECT
public:
    // Accepts a null presenter: the screen then stays as select leaves it.
    explicit DarkModeSettingsViewController(std::shared_ptr<DarkModeSettingsPresenterProtocol> presenter);

    // DarkModeSettingsViewProtocol
    void select(DarkModeSetting mode) override;

    // These accessors give null until loadView has built the widgets.
    RadioButtonView* lightRadioRow() const { return m_lightRadioRow; }
    RadioButtonView* darkRadioRow() const { return m_darkRadioRow; }
    RadioButtonView* automaticRadioRow() const { return m_automaticRadioRow; }
    ZNTLabel* explanationLabel() const { return m_explanationLabel; }

    // The rows' action: the tapped row gives the mode; any other sender is ignored.
    void didSelectMode(QObject* sender);

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    // Needs a loaded view, as it reads view() directly; the illustration is redrawn if it exists.
    void applyBackground();

    std::shared_ptr<DarkModeSettingsPresenterProtocol> m_presenter;
    // The widgets belong to the root. These pointers only observe them and become null when Qt
    // deletes them.
    QPointer<QLabel> m_illustration;
    QPointer<ZNTLabel> m_explanationLabel;
    QPointer<RadioButtonView> m_lightRadioRow;
    QPointer<RadioButtonView> m_darkRadioRow;
    QPointer<RadioButtonView> m_automaticRadioRow;
};

}  // namespace quorva
