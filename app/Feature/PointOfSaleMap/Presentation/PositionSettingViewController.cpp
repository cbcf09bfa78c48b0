/*
 * Lays out the position page and links it to its presenter. Taps on save and clear go to the
 * presenter, which answers through show and close. The view is attached to the presenter at each
 * appearance and detached once the page has disappeared. Colours are applied when the view is
 * loaded and again on each trait change.
 */
#include "app/Feature/PointOfSaleMap/Presentation/PositionSettingViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/NavigationController.h"

#include <QtWidgets/QBoxLayout>

namespace quorva {

namespace texts = R::string::pointOfSaleMap;

// A null presenter is accepted, since every use checks it; the page then shows only what show is
// given.
PositionSettingViewController::PositionSettingViewController(std::shared_ptr<PositionSettingPresenter> presenter)
    : m_presenter(std::move(presenter)) {
    setTitle(R::string::pointOfSaleMap::popupSettingsGo());
    setHidesBottomBarWhenPushed(true);
}

// Every widget gets root as its parent, so Qt deletes them all with it.
void PositionSettingViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.positionSetting"));
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(12);

    m_explanation = new ZNTLabel(root);
    m_explanation->setWordWrap(true);
    m_explanation->setText(QString::fromStdString(texts::positionSettingExplanation()));
    layout->addWidget(m_explanation);

    m_field = new QLineEdit(root);
    platform::ui::setAccessibilityIdentifier(m_field, "vod.evidavozide.positionSetting.field");
    m_field->setPlaceholderText(QString::fromStdString(texts::positionSettingPlaceholder()));
    m_field->setMaxLength(64);
    m_field->setMinimumHeight(44);
    layout->addWidget(m_field);

    m_invalid = new ZNTLabel(root);
    m_invalid->setWordWrap(true);
    m_invalid->setText(QString::fromStdString(texts::positionSettingInvalid()));
    platform::ui::setAccessibilityIdentifier(m_invalid, "vod.evidavozide.positionSetting.invalid");
    // Hidden until show receives a model marked invalid.
    m_invalid->hide();
    layout->addWidget(m_invalid);

    m_device = new QCheckBox(QString::fromStdString(texts::positionSettingDevice()), root);
    platform::ui::setAccessibilityIdentifier(m_device, "vod.evidavozide.positionSetting.device");
    layout->addWidget(m_device);

    m_save = new PrimaryButton(QRect(0, 0, 358, 48), root);
    m_save->setTitle(QString::fromStdString(texts::positionSettingSave()).toUpper());
    // The layout decides the button's width, so only the height is pinned.
    m_save->setFixedHeight(48);
    platform::ui::setAccessibilityIdentifier(m_save, "vod.evidavozide.positionSetting.save");
    connect(m_save, &QAbstractButton::clicked, this, [this] {
        // A hidden check box counts as unchecked, so a tick left from an earlier model cannot
        // select a service the page does not offer.
        if (m_presenter) m_presenter->save(m_field->text().toStdString(), m_device->isVisible() && m_device->isChecked());
    });
    layout->addWidget(m_save);

    m_clear = new SecondaryButton(root);
    m_clear->setTitle(QString::fromStdString(texts::positionSettingClear()).toUpper());
    m_clear->setFixedHeight(48);
    platform::ui::setAccessibilityIdentifier(m_clear, "vod.evidavozide.positionSetting.clear");
    connect(m_clear, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->clear();
    });
    layout->addWidget(m_clear);
    layout->addStretch(1);
    setView(root);
    // Must come last: it reads view() and uses the two labels, which have to exist by then.
    applyColors();
}

// Rebuilds the palettes from the resource colours, with a fixed fallback for a colour that is not
// found.
void PositionSettingViewController::applyColors() {
    QWidget* root = view();
    QPalette palette = root->palette();
    const QColor background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white));
    const QColor text = ResourceLookup::color(R::color::content_Primary_ZNT()).value_or(QColor(Qt::black));
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    // Falls back to the page's own background, so the field still matches the page when its colour
    // is missing.
    palette.setColor(QPalette::Base, ResourceLookup::color(R::color::background_Secondary()).value_or(background));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, ResourceLookup::color(R::color::content_Secondary()).value_or(QColor(Qt::gray)));
    root->setPalette(palette);
    m_explanation->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    m_invalid->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    // Read after the text style is set, so the error colour has the last word and the rest of the
    // palette is kept.
    QPalette error = m_invalid->palette();
    error.setColor(QPalette::WindowText, ResourceLookup::color(R::color::content_Error()).value_or(QColor(Qt::red)));
    m_invalid->setPalette(error);
}

void PositionSettingViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // Traits can change before the view is loaded, when there are no labels to colour yet.
    if (isViewLoaded()) applyColors();
}

void PositionSettingViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // This pointer shares the controller's ownership but points at its view protocol side. The
    // presenter keeps it weakly, so controller and presenter do not hold each other alive. It must
    // be set before the next call, which shows the model through it.
    m_presenter->setView(std::shared_ptr<PositionSettingViewProtocol>(shared_from_this(), this));
    m_presenter->viewWillAppear();
}

void PositionSettingViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->setView({});
}

void PositionSettingViewController::show(const PositionSettingUIModel& model) {
    // The widget pointers are null until loadView has run.
    if (!isViewLoaded()) return;
    m_field->setText(QString::fromStdString(model.positionText));
    m_device->setVisible(model.deviceLocationAvailable);
    m_device->setChecked(model.usesDeviceLocation);
    m_invalid->setVisible(model.invalid);
}

void PositionSettingViewController::close() {
    // Outside a navigation stack there is nothing to pop, and the call does nothing.
    if (auto* stack = navigationController()) stack->popViewController(true);
}

}  // namespace quorva
