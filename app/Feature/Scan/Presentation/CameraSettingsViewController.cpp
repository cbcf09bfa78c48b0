/*
 * Shows the camera permission as one switch row. loadView builds the row and sends its clicks to
 * the presenter, which answers through showAllowed(). The presenter knows this screen only between
 * appearing and disappearing.
 */
#include "app/Feature/Scan/Presentation/CameraSettingsViewController.h"

#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/SettingsScreenLayout.h"
#include "app/Utils/Views/SettingsSwitch.h"
#include "app/Utils/Views/ToggleRowView.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

CameraSettingsViewController::CameraSettingsViewController(std::shared_ptr<CameraSettingsPresenter> presenter)
    : m_presenter(std::move(presenter)) {
    setTitle(R::string::menuView::sectionSettingsCamera());
}

void CameraSettingsViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.cameraSettings"));
    auto* column = SettingsScreenLayout::scrollingColumn(root);
    m_toggleRow = new ToggleRowView(QString::fromStdString(R::string::scan::settingsToggleTitle()),
                                    QString::fromStdString(R::string::scan::settingsToggleDetail()),
                                    QStringLiteral("vod.evidavozide.cameraSettings.toggle"), column->parentWidget());
    // Qt emits clicked for a click but not for setChecked(), and passes the checked state after
    // the click.
    connect(m_toggleRow->switchView(), &QAbstractButton::clicked, this, [this](bool isOn) {
        if (m_presenter) m_presenter->didChangeSwitch(isOn);
    });
    column->addWidget(m_toggleRow);
    column->addStretch(1);
    setView(root);
    SettingsScreenLayout::paintBackground(root);
}

void CameraSettingsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Shares ownership with the controller but points at its protocol side. The presenter keeps
    // only a weak pointer, so the two do not hold each other alive.
    m_presenter->setView(std::shared_ptr<CameraSettingsViewProtocol>(shared_from_this(), this));
    m_presenter->onViewWillAppear();
}

void CameraSettingsViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->setView({});
}

void CameraSettingsViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // Nothing to repaint yet; loadView paints the background itself.
    if (!isViewLoaded()) return;
    SettingsScreenLayout::paintBackground(view());
    if (m_toggleRow) m_toggleRow->applyColors();
}

void CameraSettingsViewController::showAllowed(bool isAllowed) {
    // The row exists only after loading, so a state given before the screen is shown is not lost.
    loadViewIfNeeded();
    if (m_toggleRow) m_toggleRow->switchView()->setOn(isAllowed, false);
}

}  // namespace quorva
