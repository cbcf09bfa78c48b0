/*
 * The screen's side of a two-way link with its presenter: lifecycle events and taps on statistics
 * go to the presenter, while headers and slip values come back through the view protocol.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsViewProtocol.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <optional>
#include <string>

namespace quorva {

class TombraSportsGridPagesView;
class TombraSportsPlayGridPageView;
class TombraSportsSummaryView;

// A stored pool-game slip shown read-only: the lines' selector, one page per line with the
// grid's matches and the chosen outcomes, and the stakes.
class TombraSportsMyGridsViewController : public platform::ui::ViewController, public TombraSportsMyGridsViewProtocol {
    Q_OBJECT
public:
    // The presenter may be null, as in the gallery: the screen then loads nothing and shows what
    // display() is given.
    TombraSportsMyGridsViewController(std::shared_ptr<TombraSportsMyGridsPresenter> presenter, std::string betSlipId)
        : m_presenter(std::move(presenter)), m_betSlipId(std::move(betSlipId)) {}
    ~TombraSportsMyGridsViewController() override;

    void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) override;
    void display(const TombraSportsPlayGridUIModel& data) override;

    const std::optional<TombraSportsPlayGridUIModel>& data() const { return m_data; }
    const std::optional<std::string>& selectedBetId() const { return m_selectedBetId; }
    // Null until the view is loaded.
    TombraSportsPlayGridPageView* currentPage() const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void willMove(platform::ui::ViewController* parent) override;

private:
    void select(const std::string& betId);
    void updateSummary();
    void configureSelector();

    std::shared_ptr<TombraSportsMyGridsPresenter> m_presenter;
    // Constant, so one screen stays with one slip; each load() asks for this id.
    const std::string m_betSlipId;
    std::optional<TombraSportsPlayGridUIModel> m_data;
    // Empty before the first value and for a slip without lines.
    std::optional<std::string> m_selectedBetId;
    // The root view owns both widgets as their Qt parent; a QPointer turns null when its widget is
    // deleted.
    QPointer<TombraSportsGridPagesView> m_gridPages;
    QPointer<TombraSportsSummaryView> m_summaryView;
};

}  // namespace quorva
