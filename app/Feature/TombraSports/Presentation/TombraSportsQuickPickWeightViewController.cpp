/*
 * Builds the pop-in that offers six weights for a quick pick, each with its price, and a cancel
 * button. viewDidLoad() creates one ColumnOutcome per entry of kWeights and files it in m_choices,
 * which choice() and select() then read. A tap first moves the selection, then calls the delegate
 * with the line id and the weight; the pop-in does not close itself on that path. Cancel dismisses
 * it without calling the delegate.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsQuickPickWeightViewController.h"

#include "app/Feature/TombraSports/Presentation/ColumnOutcome.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/KeyRoles.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// The order here is the order on screen, and the loop index is also passed to each ColumnOutcome.
// A new weight needs an entry here and a case in stake().
constexpr TombraSportsQuickPickModeWeight kWeights[] = {
    TombraSportsQuickPickModeWeight::oneSimple,    TombraSportsQuickPickModeWeight::oneDouble,
    TombraSportsQuickPickModeWeight::twoDoubles,   TombraSportsQuickPickModeWeight::threeDoubles,
    TombraSportsQuickPickModeWeight::oneTriple,    TombraSportsQuickPickModeWeight::oneDoubleOneTriple,
};

}  // namespace

TombraSportsQuickPickWeightViewController::TombraSportsQuickPickWeightViewController(
    std::string betId, std::optional<TombraSportsQuickPickModeWeight> weight)
    : m_betId(std::move(betId)), m_weight(weight) {}

// The stake is the number of combinations: each double multiplies it by 2 and each triple by 3.
// Three doubles give 2 x 2 x 2 = 8, one double with one triple 2 x 3 = 6.
int TombraSportsQuickPickWeightViewController::stake(TombraSportsQuickPickModeWeight weight) {
    switch (weight) {
        case TombraSportsQuickPickModeWeight::oneSimple: return 1;
        case TombraSportsQuickPickModeWeight::oneDouble: return 2;
        case TombraSportsQuickPickModeWeight::twoDoubles: return 4;
        case TombraSportsQuickPickModeWeight::threeDoubles: return 8;
        case TombraSportsQuickPickModeWeight::oneTriple: return 3;
        case TombraSportsQuickPickModeWeight::oneDoubleOneTriple: return 6;
    }
    // Reached only by a value outside the enumerators above; it then counts as a single.
    return 1;
}

// Null before viewDidLoad() has filled the map, and also once Qt has deleted the button, since the
// map holds QPointers.
ColumnOutcome* TombraSportsQuickPickWeightViewController::choice(TombraSportsQuickPickModeWeight weight) const {
    const auto found = m_choices.find(weight);
    return found == m_choices.end() ? nullptr : found->second.data();
}

void TombraSportsQuickPickWeightViewController::viewDidLoad() {
    using namespace R::string::tombraSports;
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.quickPick.weight"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    const auto text = [root, layout](ZNTTextStyle style, const std::string& value) {
        auto* label = new ZNTLabel(root);
        label->setTextStyle(style);
        label->setWordWrap(true);
        label->setTextAlignment(Qt::AlignCenter);
        label->setText(QString::fromStdString(value));
        layout->addWidget(label);
    };
    text(ZNTTextStyle::m_16_semibold_darkblue, tombrasportsQuickPickWeightTitle());
    text(ZNTTextStyle::m_12_medium_darkblue, tombrasportsQuickPickWeightDescription());
    text(ZNTTextStyle::m_12_semibold_darkblue80, tombrasportsQuickPickWeightHint());
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    int index = 0;
    for (const auto weight : kWeights) {
        auto* outcome = new ColumnOutcome(root);
        const auto raw = TombraSportsQuickPickModeWeightText::rawValue(weight);
        outcome->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.quickPick.weight.") +
                               QString::fromLatin1(raw.data(), static_cast<int>(raw.size())));
        const QString title = QString::fromStdString(TombraSportsQuickPickModeWeightText::localizedTitle(weight));
        // With no weight given, m_weight equals none of the choices and nothing starts selected.
        outcome->configure(QStringLiteral("%1 €").arg(stake(weight)), title, index, true, m_weight == weight);
        outcome->setAccessibleName(title);
        connect(outcome, &QAbstractButton::clicked, this, [this, weight] {
            // Runs before the delegate, so the tapped choice is already marked when the owner
            // reacts. The delegate is optional and tested first, as calling an empty std::function
            // throws.
            select(weight);
            if (m_delegate) m_delegate(m_betId, weight);
        });
        // One choice a line: each name has the width to show whole.
        grid->addWidget(outcome, index, 0);
        m_choices[weight] = outcome;
        ++index;
    }
    layout->addLayout(grid);
    m_closeButton = new PrimaryButton(root);
    m_closeButton->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.quickPick.weight.closeButton"));
    m_closeButton->setTitle(QString::fromStdString(R::string::common::cancel()));
    m_closeButton->setMinimumHeight(44);
    connect(m_closeButton, &QAbstractButton::clicked, this, [this] { dismiss(true); });
    layout->addWidget(m_closeButton);
    // Escape is tied to the cancel button, so the key takes the same way out as a click.
    platform::ui::KeyRoles::of(*root).setEscapeButton(m_closeButton);
}

void TombraSportsQuickPickWeightViewController::select(TombraSportsQuickPickModeWeight weight) {
    // The one selected before is deselected, both without animation.
    for (const auto& [kind, outcome] : m_choices) {
        // Skipping the tapped kind keeps a second tap on the selected choice from switching it off
        // and on again.
        if (outcome && outcome->isSelected() && kind != weight) outcome->setSelected(false, false);
    }
    if (auto* tapped = choice(weight)) tapped->setSelected(true, false);
}

}  // namespace quorva
