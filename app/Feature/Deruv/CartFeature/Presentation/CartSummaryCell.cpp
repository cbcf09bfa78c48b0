#include "app/Feature/Deruv/CartFeature/Presentation/CartSummaryCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFigureLabel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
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
    auto* picker = new QVBoxLayout;
    m_typeLabel = new QLabel(contentView());
    m_typeLabel->setObjectName(name("summary.multiple.typelabel"));
    m_typeView = new QComboBox(contentView());
    m_typeView->setObjectName(name("summary.multiple.textfield"));
    m_typeView->setFixedHeight(36);
    picker->addWidget(m_typeLabel);
    picker->addWidget(m_typeView);
    m_betInputView = new UIBetInputView(contentView());
    m_betInputView->setFixedWidth(120);
    inputs->addLayout(picker, 1);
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
        if (m_actions.validate) m_actions.validate(m_model.betType);
    });
    connect(m_typeView, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (m_actions.selectMultipleType) m_actions.selectMultipleType(index);
    });
}

void CartSummaryCell::showFigures(const CartMySelectionsSummaryUIModel& model) {
    const bool combined = model.betType == UICartBetType::combined;
    const QString total = QString::fromStdString(combined ? model.combinedTotalOdds.value_or("") : model.totalStake.value_or(""));
    m_totalValueLabel->showFigure(total, ZNTTextStyle::m_14_bold_darkblue, Qt::AlignRight);
    m_earningsValueLabel->showFigure(QString::fromStdString(model.betEarnings), ZNTTextStyle::f_16_black_darkblue, Qt::AlignRight);
    m_validateButton->setEnabled(model.isValidateButtonEnabled);
}

void CartSummaryCell::fill(const CartMySelectionsSummaryUIModel& model, const CartRowActions& actions) {
    m_model = model;
    m_actions = actions;
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    const bool single = model.betType == UICartBetType::single || model.betType == UICartBetType::boostedodds;
    const bool combined = model.betType == UICartBetType::combined;
    const bool multiple = model.betType == UICartBetType::multiple;

    m_typeLabel->setVisible(multiple);
    m_typeView->setVisible(multiple);
    m_betInputView->setVisible(!single);
    m_betInputView->setCaption(QStringLiteral("Mise"), name(multiple ? "summary.stakelabel" : "summary.totalstakelabel"),
                               name("summary.staketextview"));
    if (!single && !m_betInputView->isEditing()) {
        m_betInputView->setBetValue(model.stake);
        m_betInputView->refreshText();
    }
    if (multiple) {
        CartViewStyle::setText(*m_typeLabel, QString::fromStdString(R::string::cart::myCartMultipleTypeTitle()),
                               ZNTTextStyle::m_12_medium_darkblue);
        const QSignalBlocker blocker(m_typeView);
        m_typeView->clear();
        for (const auto& type : model.possibleMultipeTypes.value_or(std::vector<MultipleTypeUIModel>{})) {
            m_typeView->addItem(QString::fromStdString(type.text), QVariant::fromValue<qlonglong>(type.id));
        }
        m_typeView->setCurrentIndex(static_cast<int>(model.selectedMultipleTypeIndex.value_or(-1)));
        if (!model.selectedMultipleTypeIndex) m_typeView->setEditText(QString::fromStdString(model.selectedMultipleTypeString.value_or("")));
        m_typeView->setEnabled(model.isMultipleTypeEnabled);
    }
    CartViewStyle::setText(*m_totalLabel, combined ? QStringLiteral("Cote totale") : QStringLiteral("Mise totale"),
                           ZNTTextStyle::m_12_medium_darkblue);
    CartViewStyle::setText(*m_potentialWinningsLabel, QString::fromStdString(model.betEarningsTitle),
                           ZNTTextStyle::m_12_medium_darkblue);
    m_combiBoostContainer->setVisible(model.isCombiBoostVisible);
    if (model.isCombiBoostVisible) {
        CartViewStyle::fill(*m_combiBoostContainer, R::color::background_Primary());
        CartViewStyle::setText(*m_combiBoostPercentLabel,
                               QString::fromStdString(R::string::cart::myCartBoostPercent(model.combiBoostPercent.value_or("--"))),
                               ZNTTextStyle::m_12_bold_green);
        CartViewStyle::setText(*m_combiBoostAdditionalWinningsLabel,
                               QString::fromStdString(R::string::cart::myCartBoostWinnings(
                                   model.combiBoostAdditionalWinnings.value_or(""))),
                               ZNTTextStyle::m_12_bold_green, Qt::AlignRight);
    }
    CartViewStyle::styleButton(*m_validateButton, ZNTTextStyle::m_14_bold_white, R::color::content_Primary_ZNT(), 22);
    showFigures(model);
    m_betInputView->setKeyboardErrorVisible(model.isStakeInError);
    m_betInputView->setOkButtonEnabled(model.isOkButtonEnabled);
}

void CartSummaryCell::updateInPlace(const CartMySelectionsSummaryUIModel& model) {
    m_model = model;
    showFigures(model);
    m_betInputView->setKeyboardErrorVisible(model.isStakeInError);
    m_betInputView->setOkButtonEnabled(model.isOkButtonEnabled);
}

}  // namespace quorva
