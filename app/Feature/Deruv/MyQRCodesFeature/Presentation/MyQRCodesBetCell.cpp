/*
 * Lays out one bet and fills it from either of two models. The constructor creates all labels
 * once; the two fill overloads share fillCommon for the title, subtitle, odds and boost, then
 * decide on the combi boost sign and the stake row. Because a cell can be filled again with the
 * other model, each overload sets the visibility of both parts explicitly. A part left out would
 * keep the state of the previous bet.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesBetCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// The parent given here owns the label, so the cell never deletes one. Wrapping is on by default
// and the odds labels turn it off afterwards.
QLabel* label(QWidget* parent, const char* name) {
    auto* made = new QLabel(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setWordWrap(true);
    // Qt parses the text as HTML in this mode, so a literal angle bracket has to reach the label
    // escaped.
    made->setTextFormat(Qt::RichText);
    return made;
}

}  // namespace

MyQRCodesBetCell::MyQRCodesBetCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    m_titleLabel = label(contentView(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel");
    m_combiBoostImageView = label(contentView(), "ror.ozerezuzora.ravaz.qrcodes.bet.combiboost");
    // The sign is set once and for all; later fills only show or hide it.
    m_combiBoostImageView->setText(QStringLiteral("⚡"));
    top->addWidget(m_titleLabel, 1);
    top->addWidget(m_combiBoostImageView);
    layout->addLayout(top);
    auto* line = new QHBoxLayout;
    m_descriptionLabel = label(contentView(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.descriptionlabel");
    m_oddsLabel = label(contentView(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.oddslabel");
    // Odds stay on one line, while the description beside them takes the spare width and wraps.
    m_oddsLabel->setWordWrap(false);
    m_boostedOddsLabel = label(contentView(), "ror.ozerezuzora.ravaz.qrcodes.boostedodds.oddsafter");
    m_boostedOddsLabel->setWordWrap(false);
    line->addWidget(m_descriptionLabel, 1);
    line->addWidget(m_oddsLabel);
    line->addWidget(m_boostedOddsLabel);
    layout->addLayout(line);
    // A widget of its own rather than a bare layout, so that one setVisible call hides the four
    // labels together.
    m_stakeRow = new QWidget(contentView());
    auto* stakes = new QGridLayout(m_stakeRow);
    stakes->setContentsMargins(0, 4, 0, 0);
    m_stakeTitleLabel = label(m_stakeRow, "ror.ozerezuzora.ravaz.qrcodes.bet.staketitle");
    m_stakeLabel = label(m_stakeRow, "ror.ozerezuzora.ravaz.qrcodes.bet.stake");
    m_winningsTitleLabel = label(m_stakeRow, "ror.ozerezuzora.ravaz.qrcodes.bet.winningstitle");
    m_winningsLabel = label(m_stakeRow, "ror.ozerezuzora.ravaz.qrcodes.bet.winnings");
    // Titles go in row 0 and amounts in row 1, with the stake on the left and the winnings aligned
    // right.
    stakes->addWidget(m_stakeTitleLabel, 0, 0);
    stakes->addWidget(m_winningsTitleLabel, 0, 1, Qt::AlignRight);
    stakes->addWidget(m_stakeLabel, 1, 0);
    stakes->addWidget(m_winningsLabel, 1, 1, Qt::AlignRight);
    layout->addWidget(m_stakeRow);
}

// Touches neither the combi boost sign nor the stake row: the calling overload has to set both.
void MyQRCodesBetCell::fillCommon(const std::string& id, const CartStyledText& title, const CartStyledText& subtitle,
                                  const CartStyledText& odds, const std::optional<CartStyledText>& boosted) {
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.bet.%1").arg(QString::fromStdString(id)));
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    CartViewStyle::setText(*m_titleLabel, title);
    CartViewStyle::setText(*m_descriptionLabel, subtitle);
    CartViewStyle::setText(*m_oddsLabel, odds);
    // Hidden when there is no boost, so text left from an earlier fill is not seen.
    m_boostedOddsLabel->setVisible(boosted.has_value());
    if (boosted) CartViewStyle::setText(*m_boostedOddsLabel, *boosted);
}

void MyQRCodesBetCell::fill(const MyQRCodesSimpleBetUIModel& model) {
    // This model's title is plain text, so it is wrapped in a single styled run to fit the shared
    // method.
    fillCommon(model.id, CartStyledText{{{model.title, ZNTTextStyle::m_14_semibold_textternary}}}, model.subtitle, model.odds,
               model.boostedOddsPercentage);
    m_combiBoostImageView->setVisible(false);
    m_stakeRow->setVisible(true);
    CartViewStyle::setText(*m_stakeTitleLabel, QStringLiteral("Mise"), ZNTTextStyle::m_12_medium_darkblue);
    CartViewStyle::setText(*m_winningsTitleLabel, QString::fromStdString(R::string::cart::potentialWinnings()),
                           ZNTTextStyle::m_12_medium_darkblue, Qt::AlignRight);
    CartViewStyle::setText(*m_stakeLabel, QString::fromStdString(model.stake), ZNTTextStyle::m_14_semibold_darkblue);
    CartViewStyle::setText(*m_winningsLabel, model.winnings);
}

// The stake row is hidden because this model's bets are not shown with figures of their own; its
// labels keep their old texts until a simple bet fills them again.
void MyQRCodesBetCell::fill(const MyQRCodesCombinedMultipleBetUIModel& model) {
    fillCommon(model.id, model.title, model.subtitle, model.odds, model.boostedOddsPercentage);
    m_combiBoostImageView->setVisible(model.shouldShowCombiBoost);
    m_stakeRow->setVisible(false);
}

}  // namespace quorva
