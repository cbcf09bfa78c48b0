/*
 * Lays out a validity label above a row of action buttons and reports each click as an Action
 * through one callback. All buttons are made once in the constructor and recorded with their
 * action; configure then only shows or hides them and sets the header's height. The same record
 * serves button(), by which configure and outside callers reach a given button.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsTableHeaderView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridAction.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridActionButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsTableHeaderView::TombraSportsTableHeaderView(QWidget* parent) : QWidget(parent) {
    using namespace R::string::tombraSports;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 4);
    layout->setSpacing(6);
    m_endValidityLabel = new ZNTLabel(this);
    m_endValidityLabel->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.validity.label"));
    m_endValidityLabel->setTextStyle(ZNTTextStyle::m_12_semibold_darkblue80);
    layout->addWidget(m_endValidityLabel);
    m_gridActionButtons = new QWidget(this);
    auto* row = new QHBoxLayout(m_gridActionButtons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The callback is looked up at the moment of the click, not when the button is made, so
    // setOnAction may come after construction or replace an earlier callback. Without one, a click
    // does nothing. Every button must pass through here, or button() will not find it.
    const auto add = [this, row](Action action, QAbstractButton* button) {
        connect(button, &QAbstractButton::clicked, this, [this, action] {
            if (m_onAction) m_onAction(action);
        });
        row->addWidget(button, 0, Qt::AlignTop);
        m_buttons.emplace_back(action, button);
    };
    // Two enums meet here: kind picks the picture and texts, while action is what the click
    // reports. They must be passed as a matching pair.
    const auto actionButton = [this, add](Action action, TombraSportsGridAction kind, const char* id) {
        auto* button = new TombraSportsGridActionButton(m_gridActionButtons);
        button->setObjectName(QString::fromLatin1(id));
        button->setLogo(TombraSportsGridActions::image(kind));
        button->setSubtitle(QString::fromStdString(TombraSportsGridActions::title(kind)));
        button->setAccessibleName(QString::fromStdString(TombraSportsGridActions::accessibilityLabel(kind)));
        add(action, button);
    };
    actionButton(Action::weighted, TombraSportsGridAction::weighted, "vod.evidavozide.tombragrid.quindo.button");
    // Drawing a weighted line again is a bare picture, beside the weighted action.
    auto* refresh = new QToolButton(m_gridActionButtons);
    refresh->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.quindo.refresh.button"));
    // The button shows only an icon, so this name is what assistive tools have to read.
    refresh->setAccessibleName(QStringLiteral("↻"));
    refresh->setIcon(ResourceLookup::icon(ImageResource{&R::hostingBundle(), "TombraSports/grid/refresh"}, QSize(24, 24)));
    refresh->setIconSize(QSize(24, 24));
    refresh->setToolButtonStyle(Qt::ToolButtonIconOnly);
    refresh->setAutoRaise(true);
    refresh->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
    // As high as the other buttons' logos and aligned to the top like them, so its picture sits
    // level with theirs and not with their subtitles.
    refresh->setFixedSize(28, TombraSportsGridActionButton::kLogoSize);
    add(Action::refreshWeighted, refresh);
    actionButton(Action::gambling, TombraSportsGridAction::gambling, "vod.evidavozide.tombragrid.audacieux.button");
    actionButton(Action::secured, TombraSportsGridAction::secured, "vod.evidavozide.tombragrid.prudent.button");
    actionButton(Action::remove, TombraSportsGridAction::remove, "vod.evidavozide.tombragrid.delete.button");
    actionButton(Action::duplicate, TombraSportsGridAction::duplicate, "vod.evidavozide.tombragrid.duplicate.button");
    row->addStretch(1);
    layout->addWidget(m_gridActionButtons);
}

// Searches the recorded pairs and gives null for an action without a button. The constructor
// records one for each of the six actions, which is why configure uses the result without a check.
QAbstractButton* TombraSportsTableHeaderView::button(Action action) const {
    for (const auto& [kind, button] : m_buttons) {
        if (kind == action) return button;
    }
    return nullptr;
}

void TombraSportsTableHeaderView::configure(const std::string& endValidityText,
                                            const std::optional<TombraSportsBetButtonsUIModel>& buttons,
                                            bool showsActions) {
    // Hiding the container hides its buttons too, whatever their own visibility, which they keep
    // for the next time it is shown.
    m_gridActionButtons->setVisible(showsActions);
    // The vertical margins take 12 of either height: 32 leaves 20 for the label alone, and 104
    // leaves 92 for the label, the gap of 6 and the buttons.
    setFixedHeight(showsActions ? 104 : 32);
    m_endValidityLabel->setText(QString::fromStdString(endValidityText));
    // Without a button model, each button keeps the visibility it had from the previous call.
    if (!buttons) return;
    // The remove action is always offered.
    button(Action::duplicate)->setVisible(buttons->shouldShowDuplicateButton);
    // A hidden button takes no room in the row, so those that remain close up to the left against
    // the trailing stretch.
    button(Action::weighted)->setVisible(buttons->shouldShowWeightedQuickPickButton);
    button(Action::refreshWeighted)->setVisible(buttons->shouldShowRefreshWeightedQuickPickButton);
    button(Action::gambling)->setVisible(buttons->shouldShowGamblingQuickPickButton);
    button(Action::secured)->setVisible(buttons->shouldShowSecuredQuickPickButton);
}

}  // namespace quorva
