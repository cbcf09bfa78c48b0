/*
 * Shows the summary row of a section in its single, combined, multiple and boosted-odds forms with
 * one set of widgets. The constructor builds them all and connects the button and the picker; fill
 * then shows, hides and words them for the model's bet type. While a stake is typed, updateInPlace
 * renews only what depends on the stake, through the same showFigures and showCombiBoost that fill
 * uses. The button and picker handlers read the model and actions kept last, so fill has to come
 * before the other updates.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartSummaryCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFigureLabel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/CartFeature/Presentation/PickerViewTextField.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

QString name(const char* suffix) { return QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.%1").arg(suffix); }

}  // namespace

CartSummaryCell::CartSummaryCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);

    auto* inputs = new QHBoxLayout;
    m_typeView = new PickerViewTextField(contentView());
    m_typeView->setObjectName(name("summary.multiple.type"));
    m_betInputView = new UIBetInputView(contentView());
    m_betInputView->setFixedWidth(120);
    inputs->addWidget(m_typeView, 1, Qt::AlignBottom);
    inputs->addWidget(m_betInputView);
    layout->addLayout(inputs);

    auto* figures = new QGridLayout;
    m_totalLabel = new QLabel(contentView());
    m_totalLabel->setObjectName(name("summary.totalstakelabel"));
    m_totalValueLabel = new CartFigureLabel(contentView());
    m_totalValueLabel->setObjectName(name("summary.totalstakevalue"));
    m_potentialWinningsLabel = new QLabel(contentView());
    m_potentialWinningsLabel->setObjectName(name("summary.winningslabel"));
    m_earningsValueLabel = new CartFigureLabel(contentView());
    m_earningsValueLabel->setObjectName(name("summary.winningsvalue"));
    figures->addWidget(m_totalLabel, 0, 0);
    figures->addWidget(m_totalValueLabel, 0, 1, Qt::AlignRight);
    figures->addWidget(m_potentialWinningsLabel, 1, 0);
    figures->addWidget(m_earningsValueLabel, 1, 1, Qt::AlignRight);
    layout->addLayout(figures);

    m_combiBoostContainer = new QWidget(contentView());
    auto* boost = new QHBoxLayout(m_combiBoostContainer);
    boost->setContentsMargins(8, 6, 8, 6);
    m_combiBoostPercentLabel = new QLabel(m_combiBoostContainer);
    m_combiBoostPercentLabel->setObjectName(name("summary.combiBoostPercentLabel"));
    m_combiBoostAdditionalWinningsLabel = new QLabel(m_combiBoostContainer);
    m_combiBoostAdditionalWinningsLabel->setObjectName(name("summary.combiBoostAdditionalWinningsLabel"));
    boost->addWidget(m_combiBoostPercentLabel, 1);
    boost->addWidget(m_combiBoostAdditionalWinningsLabel, 0, Qt::AlignRight);
    layout->addWidget(m_combiBoostContainer);

    m_validateButton = new QPushButton(QStringLiteral("Valider"), contentView());
    m_validateButton->setObjectName(name("validatebutton"));
    m_validateButton->setFixedHeight(44);
    layout->addWidget(m_validateButton);

    connect(m_validateButton, &QPushButton::clicked, this, [this] {
        // The bet type is read at the click, so nothing has to be reconnected when the cell is
        // filled for another type.
        if (m_actions.validate) m_actions.validate(m_model.betType);
    });
    // The multiple type changes only when the player closes the picker on a choice.
    m_typeView->setDelegate({[this](const std::vector<int>& rows) {
        const auto& types = m_model.possibleMultipeTypes;
        // Passes on only a row that indexes the current model's types: with 3 types, 0 to 2 go
        // through, while 3, -1 or an empty choice is dropped.
        if (!types || rows.empty() || rows[0] < 0 || static_cast<std::size_t>(rows[0]) >= types->size()) return;
        // Works on a copy of the action: if the call leads to a new fill of this cell, m_actions
        // is replaced while the function is still running.
        if (const auto select = m_actions.selectMultipleType) select(rows[0]);
    }});
}

void CartSummaryCell::showFigures(const CartMySelectionsSummaryUIModel& model) {
    const bool combined = model.betType == UICartBetType::combined;
    // The first figure is the total odds for a combined bet and the total stake for the other
    // types, which matches the caption fill gives it. An absent text shows as empty.
    const QString total = QString::fromStdString(combined ? model.combinedTotalOdds.value_or("") : model.totalStake.value_or(""));
    m_totalValueLabel->showFigure(total, ZNTTextStyle::m_14_bold_darkblue, Qt::AlignRight);
    m_earningsValueLabel->showFigure(QString::fromStdString(model.betEarnings), ZNTTextStyle::f_16_black_darkblue, Qt::AlignRight);
    m_validateButton->setEnabled(model.isValidateButtonEnabled);
}

// Each line of the boost shows only when it has a text.
void CartSummaryCell::showCombiBoost(const CartMySelectionsSummaryUIModel& model) {
    // The model's flag counts only for a combined bet; with any other type the boost stays hidden
    // even if the flag is set.
    const bool visible = model.betType == UICartBetType::combined && model.isCombiBoostVisible;
    m_combiBoostContainer->setVisible(visible);
    if (!visible) return;
    CartViewStyle::fill(*m_combiBoostContainer, R::color::background_Primary());
    m_combiBoostPercentLabel->setVisible(model.combiBoostPercent.has_value());
    if (model.combiBoostPercent) {
        CartViewStyle::setText(*m_combiBoostPercentLabel,
                               QString::fromStdString(R::string::cart::myCartBoostPercent(*model.combiBoostPercent)),
                               ZNTTextStyle::m_12_bold_green);
    }
    m_combiBoostAdditionalWinningsLabel->setVisible(model.combiBoostAdditionalWinnings.has_value());
    if (model.combiBoostAdditionalWinnings) {
        CartViewStyle::setText(*m_combiBoostAdditionalWinningsLabel,
                               QString::fromStdString(R::string::cart::myCartBoostWinnings(*model.combiBoostAdditionalWinnings)),
                               ZNTTextStyle::m_12_bold_green, Qt::AlignRight);
    }
}

void CartSummaryCell::fill(const CartMySelectionsSummaryUIModel& model, const CartRowActions& actions) {
    // Kept before the widgets are touched, as the handlers connected in the constructor read these
    // members and not the arguments.
    m_model = model;
    m_actions = actions;
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    const bool single = model.betType == UICartBetType::single || model.betType == UICartBetType::boostedodds;
    const bool combined = model.betType == UICartBetType::combined;
    const bool multiple = model.betType == UICartBetType::multiple;

    m_typeView->setVisible(multiple);
    // Single and boosted-odds bets have their stakes typed in the rows, so the summary offers no
    // field of its own for them.
    m_betInputView->setVisible(!single);
    m_betInputView->setCaption(QStringLiteral("Mise"), name(multiple ? "summary.stakelabel" : "summary.totalstakelabel"),
                               name("summary.staketextview"));
    // A field being edited keeps its text, so a refresh that arrives during typing does not
    // replace what the player has entered so far.
    if (!single && !m_betInputView->isEditing()) {
        m_betInputView->setBetValue(model.stake);
        m_betInputView->refreshText();
    }
    if (multiple) {
        m_typeView->textField()->setText(QString::fromStdString(model.selectedMultipleTypeString.value_or("")));
        std::vector<QString> titles;
        // Without a row count action the picker gets no rows.
        const int rows = actions.multipleTypeRowCount ? actions.multipleTypeRowCount() : 0;
        for (int row = 0; row < rows; ++row) {
            const auto title = actions.multipleTypeTitle ? actions.multipleTypeTitle(row) : std::nullopt;
            // A row without title still adds an entry, so that the picker's row numbers stay in
            // step with the indexes of the types: leaving out row 1 of 3 would make row 2 answer
            // as 1.
            titles.push_back(QString::fromStdString(title.value_or("")));
        }
        m_typeView->setRows(titles);
        // With no type selected yet, the first row is taken. The rows are set before this
        // selection so that the row exists when it is selected.
        const int row = static_cast<int>(model.selectedMultipleTypeIndex.value_or(0));
        m_typeView->selectRow(row, 0);
        m_typeView->pickerRowsToSelectByComponent[0] = row;
        m_typeView->textField()->setEnabled(model.isMultipleTypeEnabled);
    }
    CartViewStyle::setText(*m_totalLabel, combined ? QStringLiteral("Cote totale") : QStringLiteral("Mise totale"),
                           ZNTTextStyle::m_12_medium_darkblue);
    CartViewStyle::setText(*m_potentialWinningsLabel, QString::fromStdString(model.betEarningsTitle),
                           ZNTTextStyle::m_12_medium_darkblue);
    showCombiBoost(model);
    CartViewStyle::styleButton(*m_validateButton, ZNTTextStyle::m_14_bold_white, R::color::content_Primary_ZNT(), 22);
    showFigures(model);
    // Set outside the editing check above, so the error banner and the OK key follow the model
    // even while the stake's text is left alone.
    m_betInputView->setKeyboardErrorVisible(model.isStakeInError);
    m_betInputView->setOkButtonEnabled(model.isOkButtonEnabled);
}

// Leaves the captions, the picker, the stake's text and the actions as fill set them, so the model
// must have the same bet type as the last fill. Going from combined to multiple here, for
// instance, would put the total stake under the caption "Cote totale".
void CartSummaryCell::updateInPlace(const CartMySelectionsSummaryUIModel& model) {
    m_model = model;
    showFigures(model);
    showCombiBoost(model);
    m_betInputView->setKeyboardErrorVisible(model.isStakeInError);
    m_betInputView->setOkButtonEnabled(model.isOkButtonEnabled);
}

}  // namespace quorva
