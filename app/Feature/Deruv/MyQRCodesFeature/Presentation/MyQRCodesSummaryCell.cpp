/*
 * Shows a slip's figures as rows of a caption and a right-aligned value, for a whole slip or for
 * one grid. Each fill() chooses an object name and a list of figures and passes them to show(),
 * which throws away the former rows and builds new ones. The combi boost block below the rows
 * lives as long as the cell: show() hides it, and only the combined summary brings it back.
 * Anything a fill() does to that block or to the row spacing must therefore come after its call to
 * show().
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesSummaryCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MyQRCodesSummaryCell::MyQRCodesSummaryCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 10, 16, 10);
    m_figures = new QGridLayout;
    m_figures->setHorizontalSpacing(12);
    m_figures->setVerticalSpacing(6);
    // The grid is added before the boost block, which places the figures above it.
    layout->addLayout(m_figures);
    m_combiBoostContainer = new QWidget(contentView());
    m_combiBoostContainer->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.summary.combiboost"));
    auto* boost = new QVBoxLayout(m_combiBoostContainer);
    boost->setContentsMargins(0, 0, 0, 0);
    m_combiBoostPercentLabel = new QLabel(m_combiBoostContainer);
    m_combiBoostPercentLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.summary.combiboostpercent"));
    m_combiBoostAdditionalWinningsLabel = new QLabel(m_combiBoostContainer);
    m_combiBoostAdditionalWinningsLabel->setObjectName(
        QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.summary.combiboostwinnings"));
    boost->addWidget(m_combiBoostPercentLabel);
    boost->addWidget(m_combiBoostAdditionalWinningsLabel);
    layout->addWidget(m_combiBoostContainer);
    m_combiBoostContainer->hide();
}

// Reads the spacing between the rows of figures: 3 while a combined slip shows its combi boost,
// otherwise 6.
int MyQRCodesSummaryCell::labelsSpacing() const { return m_figures->verticalSpacing(); }

// Serves new and reused cells alike, so it has to undo whatever the previous fill() left behind:
// the rows, the boost block and the spacing.
void MyQRCodesSummaryCell::show(const QString& name, const std::vector<Figure>& figures) {
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.") + name);
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    // takeAt() hands the layout item over, and deleting the item doesn't delete its widget, so
    // both are released here. deleteLater() waits for the event loop: until then the old labels
    // are still children of the content view, under the same object names as the new ones.
    while (QLayoutItem* item = m_figures->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    int row = 0;
    for (const auto& figure : figures) {
        auto* title = new QLabel(contentView());
        // The caption's name is the figure's name plus "title": "totalstake" gives
        // "summary.totalstaketitle" for the caption and "summary.totalstake" for the value.
        title->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.summary.%1title").arg(figure.name));
        CartViewStyle::setText(*title, figure.title, ZNTTextStyle::m_14_medium_darkblue);
        auto* value = new QLabel(contentView());
        value->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.summary.%1").arg(figure.name));
        // A missing value leaves an empty label, so the row and its caption stay in place.
        CartViewStyle::setText(*value, QString::fromStdString(figure.value.value_or(std::string())),
                               ZNTTextStyle::m_16_bold_darkblue, Qt::AlignRight);
        m_figures->addWidget(title, row, 0);
        m_figures->addWidget(value, row, 1, Qt::AlignRight);
        ++row;
    }
    // Back to the state without a boost; the combined fill() changes both again after this call.
    m_combiBoostContainer->hide();
    m_figures->setVerticalSpacing(6);
}

void MyQRCodesSummaryCell::fill(const MyQRCodesSimpleSummaryUIModel& model) {
    show(QStringLiteral("summary.simple"), {{"totalstake", "Mise totale", model.totalStake},
                                             {"winnings", QString::fromStdString(model.winningsTitle), model.winnings}});
}

// Uses the same object name and figure names as a simple slip, so the two can't be told apart by
// name.
void MyQRCodesSummaryCell::fill(const MyQRCodesBoostedOddsSummaryUIModel& model) {
    show(QStringLiteral("summary.simple"), {{"totalstake", "Mise totale", model.stakes},
                                             {"winnings", QString::fromStdString(model.winningsTitle), model.winnings}});
}

void MyQRCodesSummaryCell::fill(const MyQRCodesCombinedSummaryUIModel& model) {
    show(QStringLiteral("summary.combined"), {{"totalodds", "Cote totale", model.combinedTotalOdds},
                                               {"totalstake", "Mise totale", model.stake},
                                               {"winnings", QString::fromStdString(model.winningsTitle), model.winnings}});
    // Has to follow show(), which has just hidden the block. With the boost visible, the rows move
    // closer together, from 6 to 3.
    m_combiBoostContainer->setVisible(model.isCombiBoostVisible);
    m_figures->setVerticalSpacing(model.isCombiBoostVisible ? 3 : 6);
    // Without both texts the labels keep what they showed.
    if (model.isCombiBoostVisible && model.combiBoostPercent && model.combiBoostAdditionalWinnings) {
        CartViewStyle::setText(*m_combiBoostPercentLabel,
                               QString::fromStdString(R::string::cart::myCartBoostPercent(*model.combiBoostPercent)),
                               ZNTTextStyle::m_12_bold_green);
        CartViewStyle::setText(
            *m_combiBoostAdditionalWinningsLabel,
            QString::fromStdString(R::string::cart::myCartBoostWinnings(*model.combiBoostAdditionalWinnings)),
            ZNTTextStyle::m_12_medium_darkblue);
    }
}

void MyQRCodesSummaryCell::fill(const MyQRCodesMultipleSummaryUIModel& model) {
    show(QStringLiteral("summary.multiple"), {{"multipletype", "Type de multiple", model.selectedMultipleTypeString},
                                               {"totalstake", "Mise totale", model.totalStake},
                                               {"winnings", QString::fromStdString(model.winningsTitle), model.winnings}});
}

void MyQRCodesSummaryCell::fill(const MyQRCodesTombraSportSummaryUIModel& model) {
    // A count of 0 or 1 gives the single row "Mise"; from 2 on there are two rows, the number of
    // grids and "Mise totale".
    if (model.gridsNumber < 2) {
        show(QStringLiteral("summary.tombrasport.onegrid"), {{"totalstake", "Mise", model.stake}});
    } else {
        fillMultiGrids(model);
    }
}

void MyQRCodesSummaryCell::fillMultiGrids(const MyQRCodesTombraSportSummaryUIModel& model) {
    show(QStringLiteral("summary.tombrasport.multigrids"),
         {{"gridsnumber", "Nombre de grilles", std::to_string(model.gridsNumber)}, {"totalstake", "Mise totale", model.stake}});
}

void MyQRCodesSummaryCell::fill(const MyQRCodesTombraSportBetUIModel& model) {
    std::vector<Figure> figures;
    // The order and the stake appear together or not at all. With order 2 and a stake, the rows
    // are Grille 2, Mise, Doubles and Triples; if either is missing, only Doubles and Triples
    // remain.
    if (model.order && model.stake) {
        figures.push_back({"order", "Grille", std::to_string(*model.order)});
        figures.push_back({"stake", "Mise", *model.stake});
    }
    figures.push_back({"double", "Doubles", std::to_string(model.doubleCount)});
    figures.push_back({"triple", "Triples", std::to_string(model.tripleCount)});
    // The bet's id is part of the cell's name, which tells the grids of one slip apart.
    show(QStringLiteral("tombrasport.bet.%1").arg(QString::fromStdString(model.betId)), figures);
}

}  // namespace quorva
