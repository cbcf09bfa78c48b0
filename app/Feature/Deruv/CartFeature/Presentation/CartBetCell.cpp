/*
 * Shows one selection of the cart as a table row, with an optional stake row underneath. The
 * constructor builds the widgets once, and fill then binds a model and its actions, setting every
 * text and visibility. After that, updateInPlace and updateStake are the light paths for stake
 * changes: both store the new values in m_model and let showStakeFigures redraw only the
 * stake-dependent parts. The delete button also reads m_model, so it has to stay in step with what
 * is displayed.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartBetCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFigureLabel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// Builds the object names from one shared prefix, so name("binbutton") ends in "bet.binbutton".
// Changing the prefix renames them all.
QString name(const char* suffix) { return QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.%1").arg(suffix); }

}  // namespace

CartBetCell::CartBetCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* outer = new QVBoxLayout(contentView());
    outer->setContentsMargins(0, 0, 0, 0);
    m_bgView = new QWidget(contentView());
    outer->addWidget(m_bgView);
    auto* grid = new QGridLayout(m_bgView);
    grid->setContentsMargins(16, 10, 8, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    m_titleLabel = new QLabel(m_bgView);
    m_titleLabel->setObjectName(name("titlelabel"));
    m_descriptionLabel = new QLabel(m_bgView);
    m_descriptionLabel->setObjectName(name("descriptionlabel"));
    m_descriptionLabel->setWordWrap(true);
    m_oddsLabel = new QLabel(m_bgView);
    m_oddsLabel->setObjectName(name("oddslabel"));
    m_boostedOddsLabel = new QLabel(m_bgView);
    m_boostedOddsLabel->setObjectName(name("boostedOddsLabel"));
    m_deleteButton = new QPushButton(m_bgView);
    m_deleteButton->setObjectName(name("binbutton"));
    m_deleteButton->setFlat(true);
    m_deleteButton->setFixedSize(28, 28);
    if (const auto icon = ResourceLookup::image(R::image::deruvMyCartMyselectionsBinIcon(), QSize(18, 18))) {
        m_deleteButton->setIcon(QPixmap::fromImage(*icon));
    } else {
        // Without the icon the button would be blank, as it is flat and has no other text.
        m_deleteButton->setText(QStringLiteral("×"));
    }
    m_combiBoostImageView = new QLabel(m_bgView);
    m_combiBoostImageView->setObjectName(name("combiboost"));
    // The picture carries no text, so it needs a name for accessibility tools.
    m_combiBoostImageView->setAccessibleName(QString::fromStdString(R::string::cart::myCartCombinedCombiBoostBetPicto()));
    if (const auto picto = ResourceLookup::image(R::image::combiBoostPicto(), QSize(20, 20))) {
        m_combiBoostImageView->setPixmap(QPixmap::fromImage(*picto));
    }

    auto* odds = new QVBoxLayout;
    odds->addWidget(m_oddsLabel, 0, Qt::AlignRight);
    odds->addWidget(m_boostedOddsLabel, 0, Qt::AlignRight);
    grid->addWidget(m_titleLabel, 0, 0);
    // The odds span both text rows, which keeps them beside the title and the description alike.
    grid->addLayout(odds, 0, 1, 2, 1);
    grid->addWidget(m_deleteButton, 0, 2, Qt::AlignTop);
    grid->addWidget(m_descriptionLabel, 1, 0);
    grid->addWidget(m_combiBoostImageView, 1, 2);
    // The text column takes the spare width, which holds the odds and the bin at the right edge.
    grid->setColumnStretch(0, 1);

    // The stake input and the winnings share one parent widget, so that fill can hide or show them
    // together.
    m_stakeRow = new QWidget(m_bgView);
    auto* stake = new QHBoxLayout(m_stakeRow);
    stake->setContentsMargins(0, 4, 0, 0);
    m_betInputView = new UIBetInputView(m_stakeRow);
    m_betInputView->setFixedWidth(110);
    m_betInputView->setCaption(QStringLiteral("Mise"), name("single.stakelabel"), name("single.staketextfield"));
    auto* winnings = new QVBoxLayout;
    m_potentialWinLabel = new QLabel(m_stakeRow);
    m_potentialWinLabel->setObjectName(name("single.potentialwinlabel"));
    m_earningsLabel = new CartFigureLabel(m_stakeRow);
    m_earningsLabel->setObjectName(name("single.winningsvalue"));
    winnings->addWidget(m_potentialWinLabel, 0, Qt::AlignRight);
    winnings->addWidget(m_earningsLabel, 0, Qt::AlignRight);
    stake->addWidget(m_betInputView);
    stake->addStretch(1);
    stake->addLayout(winnings);
    grid->addWidget(m_stakeRow, 2, 0, 1, 3);

    // The lambda reads the members at click time, so a cell filled again reports the bet it shows
    // now and not the one it was built with. Before the first fill, or without a delete action, a
    // click does nothing.
    connect(m_deleteButton, &QPushButton::clicked, this, [this] {
        if (m_actions.deleteBet) m_actions.deleteBet(m_model);
    });
}

void CartBetCell::applyBackground(bool isInError) {
    CartViewStyle::fill(*m_bgView, isInError ? R::color::background_Error() : R::color::background_Reverse());
}

void CartBetCell::fill(const CartBetUIModel& model, const CartRowActions& actions) {
    m_model = model;
    m_actions = actions;
    CartViewStyle::setText(*m_titleLabel, model.title);
    CartViewStyle::setText(*m_descriptionLabel, model.subtitle);
    CartViewStyle::setText(*m_oddsLabel, model.odds);
    // A missing percentage writes an empty text, so the hidden label does not keep that of a
    // previous bet.
    CartViewStyle::setText(*m_boostedOddsLabel, model.boostedOddsPercentage.value_or(CartStyledText{}));
    m_boostedOddsLabel->setVisible(model.boostedOddsPercentage.has_value());
    applyBackground(model.isInError);
    // Having earnings is what marks a bet with its own stake; an empty string still counts as
    // present. The boost picture is shown only for bets without a stake row.
    const bool ownStake = model.earnings.has_value();
    m_stakeRow->setVisible(ownStake);
    m_combiBoostImageView->setVisible(!ownStake && model.shouldShowCombiBoost);
    CartViewStyle::setText(*m_potentialWinLabel, QStringLiteral("Gains potentiels"),
                           model.isInError ? ZNTTextStyle::m_12_semibold_primaryvariant : ZNTTextStyle::m_12_semibold_darkblue);
    showEarnings(model);
    // While the user is typing, the field keeps its text; overwriting it would disturb the entry.
    // The error and button states below are still refreshed.
    if (!m_betInputView->isEditing()) {
        m_betInputView->setBetValue(model.stake);
        m_betInputView->refreshText();
    }
    m_betInputView->setKeyboardErrorVisible(model.isStakeInError);
    m_betInputView->setOkButtonEnabled(model.isOkButtonEnabled);
}

void CartBetCell::showEarnings(const CartBetUIModel& model) {
    m_earningsLabel->showFigure(QString::fromStdString(model.earnings.value_or("")), ZNTTextStyle::m_14_bold_darkblue, Qt::AlignRight);
}

// Title, odds, background and visibility are not redrawn here, and the actions stay those of the
// last fill. A change to any of them needs fill.
void CartBetCell::updateInPlace(const CartBetUIModel& model) {
    // Only what differs is touched: a keystroke changes the winnings and little else.
    const bool earningsChanged = model.earnings != m_model.earnings;
    m_model = model;
    showStakeFigures(earningsChanged);
}

void CartBetCell::updateStake(const CartBetStakeUIModel& figures) {
    // Compared before the new figures are merged into m_model; afterwards the difference could no
    // longer be seen.
    const bool earningsChanged = figures.earnings != m_model.earnings;
    m_model.apply(figures);
    showStakeFigures(earningsChanged);
}

// Expects m_model to hold the new values already, since only the earnings comparison is passed in.
void CartBetCell::showStakeFigures(bool earningsChanged) {
    if (earningsChanged) showEarnings(m_model);
    m_betInputView->setKeyboardErrorVisible(m_model.isStakeInError);
    m_betInputView->setOkButtonEnabled(m_model.isOkButtonEnabled);
    // The stake is written back only to a field that does not allow editing to begin, and only
    // when it differs. An editable field is left alone, so a keystroke's own update does not
    // rewrite the text being typed.
    if (!m_betInputView->isAllowedToBeginEditing() && m_betInputView->betValue() != m_model.stake) {
        m_betInputView->setBetValue(m_model.stake);
        m_betInputView->refreshText();
    }
}

}  // namespace quorva
