/*
 * Shows the live-score settings: a general switch, a list of tappable sport rows when the state
 * asks for it, and an alert when the consent or the system stands in the way. loadView builds the
 * fixed widgets and then subscribes to the view model; from there render carries each state to the
 * widgets, while clicks and taps go back to the view model. The last state is remembered, so the
 * sport rows are rebuilt only when they differ. The view model follows the app's lifecycle only
 * between the screen's appearing and disappearing.
 */
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsGeneralView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/DividerLine.h"
#include "app/Utils/Views/SettingsScreenLayout.h"
#include "app/Utils/Views/SettingsSwitch.h"
#include "app/Utils/Views/SportIcon.h"
#include "app/Utils/Views/ToggleRowView.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

namespace L = R::string::liveNotifications;

QString text(const std::string& value) { return QString::fromStdString(value); }

QColor color(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::black)); }

// A section's title over its divider.
QWidget* titleBlock(const QString& title, const QString& identifier, QList<QPointer<ZNTLabel>>& titles, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* label = new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_extrabold_14, color(R::color::content_Reverse1()), true, block);
    label->setText(title);
    label->setObjectName(identifier);
    // Remembered so that applyColors can recolour the title later; the QPointer turns null if the
    // label is deleted first.
    titles.append(label);
    column->addWidget(label);
    column->addWidget(new DividerLine(block));
    return block;
}

}  // namespace

// The row reads its model only while it is built, so a changed model needs a new row, which render
// creates. The sport's id ends each object name and tells the rows apart.
LiveNotificationsGeneralSportsRowView::LiveNotificationsGeneralSportsRowView(
    const LiveNotificationsGeneralSportRowUIModel& sportModel, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_sportModel(sportModel), m_onTap(std::move(onTap)) {
    const QString id = QString::number(sportModel.id);
    setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sportrow.") + id);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(30);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    auto* icon = new SportIcon(sportModel.id, this);
    icon->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sportrow.icon.") + id);
    icon->setFixedSize(16, 16);
    row->addWidget(icon);
    row->addSpacing(16);
    auto* label = new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_14, color(R::color::content_Reverse1()), true, this);
    label->setText(text(sportModel.label));
    label->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sportrow.label.") + id);
    row->addWidget(label, 1);
    // The total takes the paler divider colour when none of the sport's notifications is enabled.
    auto* total = new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_14,
                               color(sportModel.doEnabledNotificationsContainAtLeastOneElement ? R::color::content_Reverse1()
                                                                                               : R::color::content_Divider()),
                               true, this);
    total->setText(text(sportModel.enabledNotificationsLabel));
    total->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sportrow.total.") + id);
    row->addWidget(total);
    row->addSpacing(16);
    auto* chevron = new QLabel(this);
    chevron->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sportrow.chevron.") + id);
    // If the image cannot be found the label stays empty, and the row can still be tapped.
    if (const auto image = ResourceLookup::image(R::image::navigationHorizontalChevron(), QSize(8, 12))) {
        chevron->setPixmap(QPixmap::fromImage(tintedTemplate(*image, color(R::color::content_Primary_ZNT()))));
    }
    row->addWidget(chevron);
}

void LiveNotificationsGeneralSportsRowView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the check lets the player cancel by letting go outside the row.
    if (rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
}

LiveNotificationsGeneralView::LiveNotificationsGeneralView(std::shared_ptr<LiveNotificationsGeneralViewModel> viewModel,
                                                           std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_viewModel(std::move(viewModel)), m_broadcaster(std::move(broadcaster)) {
    setTitle(L::navigationTitle());
    navigationItem().setBackButtonTitle(std::string());
    setHidesBottomBarWhenPushed(true);
}

LiveNotificationsGeneralView::~LiveNotificationsGeneralView() {
    // Covers a screen destroyed while still showing, when viewDidDisappear has not run.
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppLifecycleObserving>(m_viewModel.get());
}

void LiveNotificationsGeneralView::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.livenotifications"));
    auto* column = SettingsScreenLayout::scrollingColumn(root);
    QWidget* content = column->parentWidget();

    auto* header = new QWidget(content);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(16);
    headerColumn->addWidget(titleBlock(text(L::headerTitle()), QStringLiteral("vod.evidavozide.livenotifications.toggle.headertitle"),
                                       m_titles, header));
    m_toggleRow = new ToggleRowView(text(L::headerToggleTitle()), text(L::headerToggleSubtitle()),
                                    QStringLiteral("vod.evidavozide.livenotifications.toggle"), header);
    // QAbstractButton emits clicked for a click but not for setChecked; listening to toggled would
    // also report changes made by code. The lambda holds the model and not the screen.
    connect(m_toggleRow->switchView(), &QAbstractButton::clicked, this, [model = m_viewModel](bool isOn) {
        model->setIsGeneralToggleOn(isOn);
    });
    headerColumn->addWidget(m_toggleRow);
    column->addWidget(header);

    m_sportsView = new QWidget(content);
    auto* sportsColumn = new QVBoxLayout(m_sportsView);
    sportsColumn->setContentsMargins(0, 0, 0, 0);
    sportsColumn->setSpacing(16);
    sportsColumn->addWidget(titleBlock(text(L::sportsTitle()), QStringLiteral("vod.evidavozide.livenotifications.sportrows.headertitle"),
                                       m_titles, m_sportsView));
    auto* rows = new QWidget(m_sportsView);
    // The rows have a container of their own, so render can empty this layout without touching the
    // section's title.
    m_sportRows = new QVBoxLayout(rows);
    m_sportRows->setContentsMargins(0, 0, 0, 0);
    m_sportRows->setSpacing(8);
    sportsColumn->addWidget(rows);
    // Stays hidden until a state asks for the list.
    m_sportsView->setVisible(false);
    column->addWidget(m_sportsView);
    column->addStretch(1);
    setView(root);
    applyColors();
    // Subscribed after everything is built, because render uses the switch and the row layout:
    // even a state delivered at once finds them in place.
    m_observation = m_viewModel->observe([this](const LiveNotificationsGeneralViewState& state) { render(state); });
}

void LiveNotificationsGeneralView::applyColors() {
    SettingsScreenLayout::paintBackground(view());
    for (const auto& title : m_titles) {
        if (title) title->setTextColor(color(R::color::content_Reverse1()));
    }
    if (m_toggleRow) m_toggleRow->applyColors();
}

void LiveNotificationsGeneralView::render(const LiveNotificationsGeneralViewState& state) {
    // The state has the last word over the click: if the player switches on and the model's state
    // still says off, the switch goes back.
    m_toggleRow->switchView()->setOn(state.isGeneralToggleOn, true);
    // The rows stay in place when only the switch or an alert changed. The count check builds them
    // while the layout is still empty, even if the list equals the remembered one.
    if (state.sportsModels != m_shown.sportsModels || !m_sportRows->count()) {
        while (auto* item = m_sportRows->takeAt(0)) {
            // takeAt hands over the layout item but not its widget, so both are released
            // separately. deleteLater keeps a row alive until control is back in the event loop,
            // in case this state was caused by that row's own tap.
            if (auto* widget = item->widget()) widget->deleteLater();
            delete item;
        }
        for (std::size_t index = 0; index < state.sportsModels.size(); ++index) {
            auto* row = new LiveNotificationsGeneralSportsRowView(
                state.sportsModels[index],
                [model = m_viewModel, index] { model->didTapSportRow(static_cast<std::int64_t>(index)); },
                m_sportRows->parentWidget());
            m_sportRows->addWidget(row);
            m_sportRows->addWidget(new DividerLine(m_sportRows->parentWidget()));
        }
    }
    m_sportsView->setVisible(state.shouldShowSportsList);
    // Stored only after the comparison above; done earlier, the rows would always look unchanged.
    m_shown = state;
    showAlerts(state);
}

// Shows an alert only when the state goes from wanting none to wanting one. A state with both
// flags off arms it again, so wanted, wanted, not wanted, wanted shows two alerts and not three.
void LiveNotificationsGeneralView::showAlerts(const LiveNotificationsGeneralViewState& state) {
    const bool wanted = state.shouldShowDisabledSystemNotificationAlert || state.shouldShowDisabledCookiesNotificationAlert;
    if (!wanted) {
        m_alertShown = false;
        return;
    }
    if (m_alertShown) return;
    m_alertShown = true;
    // The alert's buttons hold the model weakly: an open alert does not keep it alive, and a tap
    // after it is gone does nothing.
    const std::weak_ptr<LiveNotificationsGeneralViewModel> weak = m_viewModel;
    const auto secondary = [weak] {
        if (const auto model = weak.lock()) model->didTouchAlertSecondary();
    };
    // With both flags set the consent's alert wins, the same order in which
    // liveNotificationsOptinState decides.
    if (state.shouldShowDisabledCookiesNotificationAlert) {
        showErrorAlert(*this, text(L::alertCookiesTitle()), text(L::alertCookiesMessage()), text(L::alertCookiesButtonPrimary()),
                       [weak] {
                           if (const auto model = weak.lock()) model->didTouchCookiesAlertPrimary();
                       },
                       text(L::alertCookiesButtonSecondary()), secondary);
    } else {
        // Its button opens the bet-slip area over the window: the pop-in is gone first.
        showErrorAlert(*this, text(L::alertSystemTitle()), text(L::alertSystemMessage()), text(L::alertSystemButtonPrimary()),
                       [weak] {
                           if (const auto model = weak.lock()) model->didTouchSystemAlertPrimary();
                       },
                       text(L::alertSystemButtonSecondary()), secondary, true);
    }
}

void LiveNotificationsGeneralView::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Paired with the removal in viewDidDisappear, so each new appearance registers the model
    // again. Without a broadcaster the screen works but the model gets no lifecycle events from
    // here.
    if (m_broadcaster) m_broadcaster->registerObserver<AppLifecycleObserving>(m_viewModel);
    m_viewModel->viewWillAppear();
}

void LiveNotificationsGeneralView::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppLifecycleObserving>(m_viewModel.get());
}

void LiveNotificationsGeneralView::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // Before loading there is nothing to recolour, and loadView applies the current colours
    // itself.
    if (isViewLoaded()) applyColors();
}

}  // namespace quorva
