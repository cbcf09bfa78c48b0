/*
 * Draws one day as three stacked labels over a frame that marks the selected day. `configure`
 * fills in the texts and derives a display state from the model, and `apply` turns that state into
 * label colours and frame visibility. The last state is remembered so that an appearance change
 * can apply it again with fresh colours.
 */
#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutCollectionViewCell.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>

namespace quorva {
namespace {

// Falls back to grey when the colour cannot be resolved, so a label or border still has a colour
// to draw with.
QColor resolved(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::gray)); }

QLabel* dayLabel(ZNTDesignSystem::ZNTTextStyle2 style, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    // Inside a scroll view the default role would be the text-on-base one.
    label->setForegroundRole(QPalette::WindowText);
    label->setFont(ZNTDesignSystem::ZNTFontRegistry::uiFont(style));
    return label;
}

}  // namespace

DateShortcutCollectionViewCell::DateShortcutCollectionViewCell(QWidget* parent)
    : platform::ui::CollectionViewCell(parent) {
    QWidget* content = contentView();
    // Behind the content, covering the whole day.
    auto* frame = new QFrame(this);
    // The style sheet in `apply` selects the frame by this name, so the two must change together.
    frame->setObjectName("selectedView");
    m_selectedView = frame;
    auto* layout = new QVBoxLayout(content);
    // The three lines take their fonts' heights in the day's 52 points: little room is left above and below.
    layout->setContentsMargins(0, 3, 0, 3);
    // With 3 points above and below, 46 of the 52 points remain for the three lines, hence no
    // spacing between them.
    layout->setSpacing(0);
    m_dayOfWeekLabel = dayLabel(ZNTDesignSystem::ZNTTextStyle2::text_medium_10, content);
    m_dayNumberLabel = dayLabel(ZNTDesignSystem::ZNTTextStyle2::text_bold_16, content);
    m_monthLabel = dayLabel(ZNTDesignSystem::ZNTTextStyle2::text_medium_10, content);
    for (QLabel* label : {m_dayOfWeekLabel.data(), m_dayNumberLabel.data(), m_monthLabel.data()}) {
        layout->addWidget(label);
        m_labels.emplace_back(label);
    }
    // The frame is created after the content view and would otherwise be stacked above it.
    frame->lower();
    setupAccessibility();
    // Runs last because `apply` needs the labels and the frame. It also gives the cell a state
    // before its first `configure`.
    apply(DisplayState::unselected);
}

void DateShortcutCollectionViewCell::configure(const DateShortcutUIModel& model) {
    m_dayOfWeekLabel->setText(QString::fromStdString(model.dayOfWeekLabel));
    m_dayNumberLabel->setText(QString::fromStdString(model.dayNumberLabel));
    m_monthLabel->setText(QString::fromStdString(model.monthLabel));
    // A disabled day draws disabled even when it is the selected one.
    if (!model.isEnabled) apply(DisplayState::disabled);
    else apply(model.isSelected ? DisplayState::selected : DisplayState::unselected);
}

// Can be called again with the same state: it then only resolves the colours anew.
void DateShortcutCollectionViewCell::apply(DisplayState state) {
    m_state = state;
    const QColor color = resolved(state == DisplayState::selected   ? R::color::content_Primary_ZNT()
                                  : state == DisplayState::disabled ? R::color::background_Disabled()
                                                                    : R::color::content_Reverse1());
    // The colour goes through each label's palette, under the role chosen in `dayLabel`. Setting
    // another role here would leave the text unchanged.
    for (const auto& label : m_labels) {
        if (!label) continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    // Rebuilt on each call so that the border takes the current appearance's colour, even while
    // the frame is hidden.
    m_selectedView->setStyleSheet(QStringLiteral("QFrame#selectedView { border: 2px solid %1; border-radius: 8px; }")
                                      .arg(resolved(R::color::content_Primary_ZNT()).name()));
    m_selectedView->setVisible(state == DisplayState::selected);
}

// The frame is in no layout, so it must be given the cell's full size by hand at each resize.
void DateShortcutCollectionViewCell::resizeEvent(QResizeEvent* event) {
    platform::ui::CollectionViewCell::resizeEvent(event);
    m_selectedView->setGeometry(rect());
}

// `apply` changes only the palettes and style sheet of child widgets, so it does not send this
// cell another change event and loop. The state test skips events that come before the first
// `apply`.
void DateShortcutCollectionViewCell::changeEvent(QEvent* event) {
    platform::ui::CollectionViewCell::changeEvent(event);
    // Colours follow the appearance.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && m_state) apply(*m_state);
}

void DateShortcutCollectionViewCell::setupAccessibility() {
    m_dayOfWeekLabel->setObjectName("vod.evidavozide.openbets.dateshortcut.dayofweek.label");
    m_dayNumberLabel->setObjectName("vod.evidavozide.openbets.dateshortcut.daynumber.label");
    m_monthLabel->setObjectName("vod.evidavozide.openbets.dateshortcut.month.label");
}

}  // namespace quorva
