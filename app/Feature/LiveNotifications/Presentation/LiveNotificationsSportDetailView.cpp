/*
 * Lays out the settings of one sport: a header with its icon and name, then a row with icon, label
 * and switch for each notification type. The widgets are built once, in loadView, from the view
 * model's rows; nothing is observed afterwards, and a click on a switch goes straight to its row
 * model. Colours are kept apart from the layout: applyColors runs at the end of loadView and again
 * when the traits change, over the labels collected during the build.
 */
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSportDetailView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/DividerLine.h"
#include "app/Utils/Views/SettingsScreenLayout.h"
#include "app/Utils/Views/SettingsSwitch.h"
#include "app/Utils/Views/SportIcon.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// The string is read as UTF-8, so accented names come through.
QString text(const std::string& value) { return QString::fromStdString(value); }

// A colour that cannot be resolved falls back to black.
QColor color(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::black)); }

}  // namespace

LiveNotificationsSportDetailView::LiveNotificationsSportDetailView(std::shared_ptr<LiveNotificationsSportDetailViewModel> viewModel)
    : m_viewModel(std::move(viewModel)) {
    setTitle(R::string::liveNotifications::navigationTitle());
    setHidesBottomBarWhenPushed(true);
}

void LiveNotificationsSportDetailView::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sport"));
    auto* column = SettingsScreenLayout::scrollingColumn(root);
    // The widget that carries the column. The header and the rows take it as parent, so Qt deletes
    // them along with it.
    QWidget* content = column->parentWidget();

    auto* header = new QWidget(content);
    auto* headerColumn = new QVBoxLayout(header);
    // Drops the style's default margins, which would otherwise indent the header inside the
    // column.
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(8);
    // Created without a parent; addLayout below hands it to the header's column.
    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(16);
    auto* icon = new SportIcon(m_viewModel->sportId(), header);
    icon->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sport.headericon"));
    icon->setFixedSize(16, 16);
    headerRow->addWidget(icon);
    auto* name = new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_extrabold_14, std::nullopt, true, header);
    name->setText(text(m_viewModel->sportName()));
    name->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sport.headertitle"));
    m_labels.append(name);
    // The stretch gives the name all the width left beside the fixed 16-pixel icon.
    headerRow->addWidget(name, 1);
    headerColumn->addLayout(headerRow);
    headerColumn->addWidget(new DividerLine(header));
    column->addWidget(header);

    for (const auto& rowModel : m_viewModel->eventTypesRowViewModels()) {
        // The id ends the object names of the row and its parts, which keeps them distinct from
        // one type to the next, as in goal_100 and end_100.
        const QString id = text(rowModel->id);
        auto* row = new QWidget(content);
        row->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sport.eventtype.") + id);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(16);
        auto* image = new QLabel(row);
        image->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sport.eventtype.icon.") + id);
        image->setFixedSize(16, 16);
        // An asset that does not exist leaves the place empty.
        if (const auto picture = ResourceLookup::image(ImageResource{&R::hostingBundle(), rowModel->iconName}, QSize(16, 16))) {
            image->setPixmap(QPixmap::fromImage(*picture));
        }
        rowLayout->addWidget(image);
        auto* label = new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_14, std::nullopt, true, row);
        label->setText(text(rowModel->label));
        label->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sportrow.label.") + id);
        m_labels.append(label);
        // Only the label stretches, which pushes the switch to the far end of the row.
        rowLayout->addWidget(label, 1);
        auto* toggle = new SettingsSwitch(row);
        toggle->setObjectName(QStringLiteral("vod.evidavozide.livenotifications.sport.eventtype.switch.") + id);
        // The switch is a separate widget from its label, so assistive tools need the text given
        // to it directly.
        toggle->setAccessibleName(text(rowModel->label));
        toggle->setOn(rowModel->isToggleOn(), false);
        // Qt emits clicked for a press, not for a state set from code, so the initial value above
        // is not written back to the settings. The lambda holds its own shared_ptr to the row
        // model, and the connection ends with the screen.
        connect(toggle, &QAbstractButton::clicked, this, [rowModel](bool isOn) { rowModel->setIsToggleOn(isOn); });
        rowLayout->addWidget(toggle);
        column->addWidget(row);
    }
    // Takes up the spare height, so a short list stays at the top.
    column->addStretch(1);
    setView(root);
    // Must follow setView, since it paints view(), and the loop, which fills m_labels.
    applyColors();
}

void LiveNotificationsSportDetailView::applyColors() {
    SettingsScreenLayout::paintBackground(view());
    for (const auto& label : m_labels) {
        // An entry is null once Qt has deleted its label.
        if (label) label->setTextColor(color(R::color::content_Reverse1()));
    }
}

void LiveNotificationsSportDetailView::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    m_viewModel->viewWillAppear();
}

void LiveNotificationsSportDetailView::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // Before the view is loaded there is nothing to repaint; loadView applies the current colours
    // itself.
    if (isViewLoaded()) applyColors();
}

}  // namespace quorva
