/*
 * Lays out one bet as three rows: title with the combi-boost picture and the badge, then the
 * event's information, then the description with the odds. The constructor creates the widgets and
 * their fixed parts, and configure rewrites what depends on the bet, so a cell can be filled again
 * for another bet. The badge is left to BetStatusView.
 */
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsBetCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartTableSeparatorView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/BetStatusView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartStyledTextLabel.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsCellParts.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MyBetsBetCell::MyBetsBetCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    m_titleLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel");
    m_combiBoostImageView = new QLabel(contentView());
    m_combiBoostImageView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.combiboost"));
    m_combiBoostImageView->setAccessibleName(QString::fromStdString(R::string::cart::myCartCombinedCombiBoostBetPicto()));
    // The picture is the same for each bet, so it is loaded once here and configure only shows or
    // hides it. Without an image the label stays empty.
    if (const auto image = ResourceLookup::image(R::image::combiBoostPicto(), {20, 20})) {
        m_combiBoostImageView->setPixmap(QPixmap::fromImage(*image));
    }
    m_betStatusView = new BetStatusView(contentView());
    // The title alone has a stretch, so it takes the spare width and keeps the picture and the
    // badge at the right edge.
    top->addWidget(m_titleLabel, 1);
    top->addWidget(m_combiBoostImageView);
    top->addWidget(m_betStatusView);
    layout->addLayout(top);
    m_eventInformationLabel =
        MyBetsCellParts::eventInformationLabel(contentView(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.eventinformationlabel");
    layout->addWidget(m_eventInformationLabel);
    auto* line = new QHBoxLayout;
    m_descriptionLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.descriptionlabel");
    m_oddsLabel = MyBetsCellParts::label(contentView(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.oddslabel");
    // The shared helper turns wrapping on; the odds switch it off to stay on one line, while the
    // description beside them may wrap.
    m_oddsLabel->setWordWrap(false);
    line->addWidget(m_descriptionLabel, 1);
    line->addWidget(m_oddsLabel);
    layout->addLayout(line);
    addCartTableSeparator(*contentView(), false);
}

void MyBetsBetCell::configure(const MyBetsBetUIModel& model) {
    // The name ends with the bet's id, so id "42" gives "ror.ozerezuzora.ravaz.mybets.bet.42" and
    // rows can be told apart.
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mybets.bet.%1").arg(QString::fromStdString(model.id)));
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    CartViewStyle::setText(*m_titleLabel, model.title);
    CartViewStyle::setText(*m_oddsLabel, model.odds);
    CartViewStyle::setText(*m_descriptionLabel, model.subtitle);
    // Set in both directions, since the cell may have shown a bet with the opposite value before.
    m_combiBoostImageView->setVisible(model.shouldShowCombiBoost);
    // Without event information the middle row disappears instead of leaving a blank line.
    MyBetsCellParts::showEventInformation(*m_eventInformationLabel, model.eventInformation);
    m_betStatusView->configure(model.status);
}

}  // namespace quorva
