/*
 * Lays out a bet that has its own stake: title and badge, event information, description and odds,
 * then a small grid with the stake at the left and the winnings at the right. The constructor
 * creates the widgets and writes the two fixed headings; configure fills in the rest and can be
 * repeated for another bet. Label creation and the hiding of absent event information are shared
 * through MyBetsCellParts, and the badge draws itself from the status.
 */
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsSingleBetCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartTableSeparatorView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/BetStatusView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartStyledTextLabel.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsCellParts.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MyBetsSingleBetCell::MyBetsSingleBetCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    m_titleLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mybets.singlebet.title");
    m_betStatusView = new BetStatusView(contentView());
    // Only the title stretches, which pushes the badge to the right edge.
    top->addWidget(m_titleLabel, 1);
    top->addWidget(m_betStatusView);
    layout->addLayout(top);
    m_eventInformationLabel = MyBetsCellParts::eventInformationLabel(contentView(), "ror.ozerezuzora.ravaz.mybets.singlebet.eventinformation");
    layout->addWidget(m_eventInformationLabel);
    auto* line = new QHBoxLayout;
    m_descriptionLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mybets.singlebet.description");
    m_oddsLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mybets.singlebet.odds");
    // Undoes the helper's wrapping so that the odds stay on one line; the description takes the
    // remaining width.
    m_oddsLabel->setWordWrap(false);
    line->addWidget(m_descriptionLabel, 1);
    line->addWidget(m_oddsLabel);
    layout->addLayout(line);
    auto* stakes = new QGridLayout;
    // The top margin of 4 adds to the layout's spacing of 4, so the grid sits 8 below the
    // description.
    stakes->setContentsMargins(0, 4, 0, 0);
    m_stakeTitleLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mybets.singlebet.staketitle");
    m_winningsTitleLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mybets.singlebet.winningstitle");
    m_stakeLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mybets.singlebet.stake");
    m_winningsLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mybets.singlebet.winnings");
    // The headings are the same for each bet, so they are written here and configure leaves them
    // alone.
    CartViewStyle::setText(*m_stakeTitleLabel, QStringLiteral("Mise"), ZNTTextStyle::m_12_medium_darkblue);
    CartViewStyle::setText(*m_winningsTitleLabel, QStringLiteral("Gains"), ZNTTextStyle::m_12_medium_darkblue, Qt::AlignRight);
    stakes->addWidget(m_stakeTitleLabel, 0, 0);
    stakes->addWidget(m_winningsTitleLabel, 0, 1, Qt::AlignRight);
    stakes->addWidget(m_stakeLabel, 1, 0);
    // Row 1 puts the amounts under their headings of row 0; the right alignment holds the winnings
    // against the cell's right edge.
    stakes->addWidget(m_winningsLabel, 1, 1, Qt::AlignRight);
    layout->addLayout(stakes);
    addCartTableSeparator(*contentView(), false);
}

void MyBetsSingleBetCell::configure(const MyBetsSingleBetUIModel& model) {
    // The id closes the object name, which therefore changes when the cell is given another bet.
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.singlebet.%1").arg(QString::fromStdString(model.id)));
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    // The title and the stake come as plain strings and get their style here; the odds, subtitle
    // and winnings are CartStyledText and are passed without one.
    CartViewStyle::setText(*m_titleLabel, QString::fromStdString(model.title), ZNTTextStyle::m_14_semibold_textternary);
    CartViewStyle::setText(*m_stakeLabel, QString::fromStdString(model.stake), ZNTTextStyle::m_14_semibold_darkblue);
    CartViewStyle::setText(*m_oddsLabel, model.odds);
    CartViewStyle::setText(*m_descriptionLabel, model.subtitle);
    CartViewStyle::setText(*m_winningsLabel, model.winnings);
    // Must run on each configure, also without information, because the label may still show that
    // of the former bet.
    MyBetsCellParts::showEventInformation(*m_eventInformationLabel, model.eventInformation);
    m_betStatusView->configure(model.status);
}

}  // namespace quorva
