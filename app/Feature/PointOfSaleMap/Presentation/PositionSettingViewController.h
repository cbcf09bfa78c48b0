/*
 * Declares a page that is both a view controller and the view its presenter talks to. The
 * presenter is shared and kept for the page's lifetime, while the widgets belong to the loaded
 * view and are only observed here.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Presentation/PositionSettingPresenter.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace quorva {

// The page where the player gives the app a position, or lets it use the desktop's location
// service; saved, it goes back to the map.
class PositionSettingViewController final : public platform::ui::ViewController, public PositionSettingViewProtocol {
    Q_OBJECT
public:
    explicit PositionSettingViewController(std::shared_ptr<PositionSettingPresenter> presenter);

    void show(const PositionSettingUIModel& model) override;
    void close() override;

    // Null before the view is loaded, as are the two accessors below.
    QLineEdit* positionField() const { return m_field; }
    QCheckBox* deviceCheckBox() const { return m_device; }
    ZNTLabel* invalidLabel() const { return m_invalid; }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    void applyColors();

    std::shared_ptr<PositionSettingPresenter> m_presenter;
    // QPointer turns null by itself when Qt deletes the widget with the root view, so none of
    // these pointers dangles or needs deleting here.
    QPointer<ZNTLabel> m_explanation;
    QPointer<QLineEdit> m_field;
    QPointer<QCheckBox> m_device;
    QPointer<ZNTLabel> m_invalid;
    QPointer<PrimaryButton> m_save;
    QPointer<SecondaryButton> m_clear;
};

}  // namespace quorva
