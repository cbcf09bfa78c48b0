#include "app/Feature/TombraSports/Presentation/TombraSportsTableHeaderView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

struct ButtonSpec {
    TombraSportsTableHeaderView::Action action;
    const ImageResource* icon;
    std::string title;
    bool flash;
    const char* id;
};

}  // namespace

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
    row->setSpacing(4);
    const ButtonSpec specs[] = {
        {Action::weighted, &R::image::tombraSportsGridWeighted(), tombrasportsGridActionWeighted(), true,
         "vod.evidavozide.tombragrid.quindo.button"},
        {Action::refreshWeighted, nullptr, "↻", false, "vod.evidavozide.tombragrid.quindo.refresh.button"},
        {Action::gambling, &R::image::tombraSportsGridGambling(), tombrasportsGridActionGambling(), true,
         "vod.evidavozide.tombragrid.audacieux.button"},
        {Action::secured, &R::image::tombraSportsGridSecured(), tombrasportsGridActionSecured(), true,
         "vod.evidavozide.tombragrid.prudent.button"},
        {Action::remove, &R::image::tombraSportsGridRemove(), tombrasportsGridActionRemove(), false,
         "vod.evidavozide.tombragrid.delete.button"},
        {Action::duplicate, &R::image::tombraSportsGridDuplicate(), tombrasportsGridActionDuplicate(), false,
         "vod.evidavozide.tombragrid.duplicate.button"},
    };
    const QString textColour = TombraSportsGridColors::color(R::color::content_Reverse1()).name();
    for (const auto& spec : specs) {
        auto* button = new QToolButton(m_gridActionButtons);
        button->setObjectName(QString::fromLatin1(spec.id));
        button->setText(QString::fromStdString(spec.title));
        button->setAccessibleName(QString::fromStdString(spec.flash ? tombrasportsGridActionFlash(spec.title) : spec.title));
        if (spec.icon) {
            button->setIcon(ResourceLookup::icon(*spec.icon, QSize(44, 44)));
            button->setIconSize(QSize(36, 36));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        button->setAutoRaise(true);
        button->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 10px; border: none; }").arg(textColour));
        button->setMinimumWidth(spec.icon ? 56 : 28);
        connect(button, &QToolButton::clicked, this, [this, action = spec.action] {
            if (m_onAction) m_onAction(action);
        });
        row->addWidget(button);
        m_buttons.emplace_back(spec.action, button);
    }
    // Drawing a weighted line again is a bare picture; its sign stays its accessible name.
    if (auto* refresh = button(Action::refreshWeighted)) {
        refresh->setIcon(ResourceLookup::icon(ImageResource{&R::hostingBundle(), "TombraSports/grid/refresh"}, QSize(24, 24)));
        refresh->setIconSize(QSize(24, 24));
        refresh->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    row->addStretch(1);
    layout->addWidget(m_gridActionButtons);
}

QToolButton* TombraSportsTableHeaderView::button(Action action) const {
    for (const auto& [kind, button] : m_buttons) {
        if (kind == action) return button;
    }
    return nullptr;
}

void TombraSportsTableHeaderView::configure(const std::string& endValidityText,
                                            const std::optional<TombraSportsBetButtonsUIModel>& buttons,
                                            bool showsActions) {
    m_gridActionButtons->setVisible(showsActions);
    setFixedHeight(showsActions ? 104 : 32);
    m_endValidityLabel->setText(QString::fromStdString(endValidityText));
    if (!buttons) return;
    // The remove action is always offered.
    button(Action::duplicate)->setVisible(buttons->shouldShowDuplicateButton);
    button(Action::weighted)->setVisible(buttons->shouldShowWeightedQuickPickButton);
    button(Action::refreshWeighted)->setVisible(buttons->shouldShowRefreshWeightedQuickPickButton);
    button(Action::gambling)->setVisible(buttons->shouldShowGamblingQuickPickButton);
    button(Action::secured)->setVisible(buttons->shouldShowSecuredQuickPickButton);
}

}  // namespace quorva
