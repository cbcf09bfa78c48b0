#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareHeaderView.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePresenterProtocol.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareSummaryInfoView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <memory>
#include <optional>
#include <string>
#include <utility>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quorva {

class ZNTLabel;

// One validated slip drawn as a ticket, which the player shares as a picture through the
// share panel (save the picture, copy it).
class BetShareViewController final : public platform::ui::ViewController, public BetShareViewProtocol {
public:
    BetShareViewController(std::shared_ptr<BetSharePresenterProtocol> presenter, std::string betSlipId, BetSlipType betSlipType,
                           QString saveFolder);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void display(const BetShareUIModel& model) override;
    void shareScreenshot() override;
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle) override;

    // The ticket from the top of the content to the bottom of the footer, at the screen's
    // scale, without the close and share buttons; null when nothing can be drawn.
    QImage renderTicket();
    // The part of the screen that becomes the picture.
    QWidget* contentView() const { return m_content; }
    QWidget* footerView() const { return m_footer; }
    BetShareHeaderView* headerView() const { return m_header; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void didTapShare();
    void fitFigures();
    void share(const QImage& image);
    // One figure: its big row under the ticket (none for the combi boost) and its footer row.
    struct Figure {
        QPointer<BetShareSummaryInfoView> infoRow;
        QPointer<QWidget> footerRow;
        QPointer<ZNTLabel> footerTitle;
        QPointer<ZNTLabel> footerValue;
    };
    void showFigure(Figure& figure, const std::optional<BetShareInfoUIModel>& info, const char* suffix, const QColor& valueColor);
    QWidget* makeFooterRow(Figure& figure, const char* name);

    std::shared_ptr<BetSharePresenterProtocol> m_presenter;
    std::string m_betSlipId;
    BetSlipType m_betSlipType;
    QString m_saveFolder;
    std::optional<BetShareUIModel> m_model;

    QPointer<QWidget> m_content;
    QPointer<QWidget> m_footer;
    QPointer<QPushButton> m_closeButton;
    QPointer<QPushButton> m_shareButton;
    QPointer<BetShareHeaderView> m_header;
    QPointer<ZNTLabel> m_type;
    QPointer<QVBoxLayout> m_betsLayout;
    QPointer<QWidget> m_summary;
    QPointer<ZNTLabel> m_amountValue;
    QPointer<ZNTLabel> m_date;
    Figure m_odds;
    Figure m_stake;
    Figure m_winnings;
    Figure m_boostWinnings;
};

}  // namespace quorva
