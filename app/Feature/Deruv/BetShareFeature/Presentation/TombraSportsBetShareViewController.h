#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareHeaderView.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetSharePresenterProtocol.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quorva {


class TombraSportsReportsView;
class ZNTLabel;

// A validated pool-game slip drawn as a ticket (its best line, the draw's reports), which the
// player shares as a picture through the share panel.
class TombraSportsBetShareViewController final : public platform::ui::ViewController, public TombraSportsBetShareViewProtocol {
public:
    TombraSportsBetShareViewController(std::shared_ptr<TombraSportsBetSharePresenterProtocol> presenter, std::string betSlipId,
                                       BetSlipType betSlipType, QString saveFolder);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void display(const TombraSportsBetShareUIModel& model) override;
    void shareScreenshot() override;
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle) override;

    // The whole content at the screen's scale, without the close and share buttons; null when
    // nothing can be drawn.
    QImage renderTicket();
    QWidget* contentView() const { return m_content; }
    BetShareHeaderView* headerView() const { return m_header; }

private:
    void didTapShare();
    void share(const QImage& image);

    std::shared_ptr<TombraSportsBetSharePresenterProtocol> m_presenter;
    std::string m_betSlipId;
    BetSlipType m_betSlipType;
    QString m_saveFolder;
    std::optional<TombraSportsBetShareUIModel> m_model;

    QPointer<QWidget> m_content;
    QPointer<QPushButton> m_closeButton;
    QPointer<QPushButton> m_shareButton;
    QPointer<BetShareHeaderView> m_header;
    QPointer<QLabel> m_typeImage;
    QPointer<QWidget> m_rows;
    QPointer<QVBoxLayout> m_rowsLayout;
    QPointer<TombraSportsReportsView> m_reports;
};

}  // namespace quorva
