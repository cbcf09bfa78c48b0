/*
 * Builds the debug screen once, in the constructor: the header section, then the configuration
 * section, stacked in a scroll area, with the alert laid over it. The rows are read from the model
 * at that moment, so a later change to its list does not reach the screen. The send button and the
 * alert meet in the model: the button calls it, and the alert is given its confirmation subject.
 * Outside any layout, the alert gets its size from resizeEvent.
 */
#include "app/Feature/Debug/Presentation/DebugView.h"

#include "app/Utils/Buttons/DeclarativeButton.h"
#include "app/Utils/Buttons/ZNTSecondaryButtonStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTAlertDeclarativeView.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AccessibilityIdentifier.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

using ZNTDesignSystem::ZNTTextStyle2;

constexpr int kPadding = 16;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A colour that the lookup cannot resolve is drawn black, so a missing resource still leaves a
// usable widget.
QColor color(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::black)); }

// The label is returned without a parent. The layout it is added to hands it to a widget, which
// then owns and deletes it.
ZNTLabel* label(const std::string& text, ZNTTextStyle2 style, const ColorResource& textColor) {
    auto* label = new ZNTLabel(style, color(textColor), false);
    label->setText(qs(text));
    label->setWordWrap(true);
    return label;
}

// A row on the primary background.
QWidget* rowBackground(QLayout* content) {
    auto* row = new QWidget;
    // Without auto fill, a child widget does not paint the Window colour of its palette, and the
    // list's background would show through the row.
    row->setAutoFillBackground(true);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, color(R::color::background_Primary()));
    row->setPalette(palette);
    // This replaces margins the caller may have set on the layout, so that the rows line up.
    content->setContentsMargins(kPadding, 12, kPadding, 12);
    // The row takes ownership of the layout and becomes the parent of the widgets already in it.
    row->setLayout(content);
    return row;
}

QWidget* remoteConfigRow(const RemoteConfigUIModel& configuration) {
    auto* stack = new QVBoxLayout;
    stack->setSpacing(2);
    stack->addWidget(label(configuration.key, ZNTTextStyle2::text_semiBold_12, R::color::content_Reverse1()));
    stack->addWidget(label(configuration.value, ZNTTextStyle2::text_medium_10, R::color::content_Reverse2()));
    auto* row = rowBackground(stack);
    // The key ends the identifier, so each distinct key gives a row that can be found on its own:
    // menu_isDebugEnabled gives vod.evidavozide.debug.cell.menu_isDebugEnabled.
    platform::ui::setAccessibilityIdentifier(row, "vod.evidavozide.debug.cell." + configuration.key);
    return row;
}

}  // namespace

DebugView::DebugView(std::shared_ptr<DebugViewModel> model, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                     QWidget* parent)
    : QWidget(parent), m_model(std::move(model)) {
    platform::ui::setAccessibilityIdentifier(this, "vod.evidavozide.debug");
    // The grouped list's background, behind the sections.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color(R::color::background_Secondary()));
    setPalette(palette);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    // The content fills its own background, so it needs the same palette as the view to show one
    // colour behind the sections.
    content->setPalette(palette);
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(0, 0, 0, kPadding);
    sections->setSpacing(kPadding);
    sections->addWidget(headerSection());
    sections->addWidget(remoteConfigSection());
    // The stretch takes the spare height, so a short list stays at the top and its rows are not
    // pulled apart.
    sections->addStretch(1);

    m_list = new QScrollArea(this);
    // Lets the content follow the width of the scroll area, which the word-wrapped labels need in
    // order to break their lines at the visible edge.
    m_list->setWidgetResizable(true);
    m_list->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content here. The content's layout must already be
    // set by now, or the content would not be shown.
    m_list->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);

    // The alert shares the model's subject instead of copying its value, so a send made after
    // construction can reach it. It is a child of the view but in no layout.
    m_alert = new ZNTAlertDeclarativeView(qs(R::string::debug::alertTitle()), qs(R::string::debug::alertMessage()),
                                          {qs(R::string::debug::alertButtonTitle()), {}}, std::nullopt,
                                          m_model->isConfirmationAlertShown(), std::move(mainQueue),
                                          ZNTAlertDeclarativeView::Idiom::phone, this);
    // Siblings are painted in stacking order, so the alert has to be above the scroll area to
    // cover it.
    m_alert->raise();
}

QWidget* DebugView::headerSection() {
    auto* section = new QWidget;
    auto* rows = new QVBoxLayout(section);
    rows->setContentsMargins(0, 0, 0, 0);
    // The section paints no background of its own, so the one-pixel gap lets the list's colour
    // through as a thin separator between rows.
    rows->setSpacing(1);
    auto* text = new QVBoxLayout;
    text->addWidget(label(R::string::debug::headerLabelText(), ZNTTextStyle2::text_medium_14, R::color::content_Reverse1()));
    rows->addWidget(rowBackground(text));
    auto* button = new DeclarativeButton(qs(R::string::debug::headerButtonTitle()).toUpper(),
                                         std::make_shared<ZNTSecondaryButtonStyle>());
    platform::ui::setAccessibilityIdentifier(button, "vod.evidavozide.debug.send");
    // The lambda holds the model by shared pointer and does not touch the view. Passing the view
    // as context drops the connection when the view is destroyed.
    connect(button, &QAbstractButton::clicked, this, [model = m_model] { model->sendCrashlyticsLogs(); });
    auto* buttonRow = new QVBoxLayout;
    buttonRow->addWidget(button);
    rows->addWidget(rowBackground(buttonRow));
    return section;
}

QWidget* DebugView::remoteConfigSection() {
    auto* section = new QWidget;
    auto* rows = new QVBoxLayout(section);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    auto* header = label(R::string::debug::remoteConfigsSectionTitle(), ZNTTextStyle2::text_bold_12,
                         R::color::content_Reverse1());
    // The section's layout has no margins, so the title brings its own and starts at the same left
    // edge as the row texts.
    header->setContentsMargins(kPadding, 8, kPadding, 4);
    platform::ui::setAccessibilityIdentifier(header, "vod.evidavozide.debug.remoteConfigs.title");
    rows->addWidget(header);
    // Rows keep the order of the model's list. With an empty list only the title is shown.
    for (const auto& configuration : m_model->remoteConfigs()) rows->addWidget(remoteConfigRow(configuration));
    return section;
}

void DebugView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The alert lies over the whole list, as large as it.
    if (m_alert) m_alert->setGeometry(rect());
}

}  // namespace quorva
