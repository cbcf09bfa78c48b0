/*
 * Declares a settings screen that is also the view its presenter talks to. The screen owns a share
 * of the presenter, which points back weakly.
 */
#pragma once

#include "app/Feature/Scan/Presentation/CameraSettingsPresenter.h"
#include "app/Feature/Scan/Presentation/CameraSettingsViewProtocol.h"
#include "app/Utils/Views/ToggleRowView.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

// The camera setting: one switch row that allows or refuses the camera for the ticket scan.
class CameraSettingsViewController final : public platform::ui::ViewController, public CameraSettingsViewProtocol {
    Q_OBJECT
public:
    explicit CameraSettingsViewController(std::shared_ptr<CameraSettingsPresenter> presenter);

    // CameraSettingsViewProtocol
    void showAllowed(bool isAllowed) override;

    // Null before loadView has run.
    ToggleRowView* toggleRow() const { return m_toggleRow; }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    // May be null: the screen then shows only what showAllowed() is given.
    std::shared_ptr<CameraSettingsPresenter> m_presenter;
    // Owned by its Qt parent; the pointer turns null when the row is deleted.
    QPointer<ToggleRowView> m_toggleRow;
};

}  // namespace quorva
