#pragma once

#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresenter.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsViewProtocol.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <optional>
#include <string>

namespace quorva {

class TombraSportsGridPagesView;
class TombraSportsMyBetsPageView;

// A validated pool-game slip followed live: the lines' selector over one page per line.
class TombraSportsMyBetsRootViewController : public platform::ui::ViewController, public TombraSportsMyBetsViewProtocol {
    Q_OBJECT
public:
    TombraSportsMyBetsRootViewController(std::shared_ptr<TombraSportsMyBetsPresenter> presenter, std::string betSlipId)
        : m_presenter(std::move(presenter)), m_betSlipId(std::move(betSlipId)) {}
    ~TombraSportsMyBetsRootViewController() override;

    void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) override;
    void display(const TombraSportsMyBetsUIModel& model) override;

    const std::optional<TombraSportsMyBetsUIModel>& myGrid() const { return m_myGrid; }
    const std::optional<std::string>& selectedBetId() const { return m_selectedBetId; }
    TombraSportsMyBetsPageView* currentPage() const;
    // Shows the page of a line, turning to it when animated; an unknown line changes nothing
    // but the stored selection.
    void select(const std::optional<std::string>& betId, bool animated);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void willMove(platform::ui::ViewController* parent) override;

private:
    void updateSelector();

    std::shared_ptr<TombraSportsMyBetsPresenter> m_presenter;
    const std::string m_betSlipId;
    std::optional<TombraSportsMyBetsUIModel> m_myGrid;
    std::optional<std::string> m_selectedBetId;
    QPointer<TombraSportsGridPagesView> m_gridPages;
};

}  // namespace quorva
