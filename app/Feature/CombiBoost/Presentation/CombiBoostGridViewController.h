/*
 * Declares the screen that shows the presenter's texts in one scrolling page. It plays two roles:
 * the presenter pushes content in through the view protocol, and the table pulls rows out through
 * the privately inherited data source. Both meet in m_grid, which setGrid replaces and the row
 * methods read.
 */
#pragma once

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridPresenter.h"
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridViewProtocol.h"

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <vector>

namespace quorva {

class ZNTLabel;

// The combi-boost grid: what the boost is, how to get it, one row per number of selections and
// the conditions. Read again at each appearance; no action of its own.
class CombiBoostGridViewController : public platform::ui::ViewController,
                                     public CombiBoostGridViewProtocol,
                                     private platform::ui::TableViewDataSource {
    Q_OBJECT
public:
    // A null presenter is accepted: the screen then loads nothing itself and shows what is pushed
    // through the setters.
    explicit CombiBoostGridViewController(std::shared_ptr<CombiBoostGridPresenter> presenter);
    ~CombiBoostGridViewController() override;

    const std::vector<CombiBoostGridLevelUIModel>& grid() const { return m_grid; }
    // Null until viewDidLoad has built the page, like the label accessors below.
    platform::ui::TableView* tableView() const { return m_tableView; }
    ZNTLabel* descriptionLabel() const { return m_descriptionLabel; }
    ZNTLabel* stepsFirstLabel() const { return m_stepsFirstLabel; }
    ZNTLabel* footerLabel() const { return m_footerLabel; }

    // CombiBoostGridViewProtocol
    void setGrid(const std::vector<CombiBoostGridLevelUIModel>& grid) override;
    void setDescription(const std::string& text) override;
    void displaySteps(std::int64_t minimumBoostedLevel, const std::string& minimumOdds) override;
    void setFooter(const std::string& text) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;

    void setupTableView();
    void setupAccessibilityIdentifiers();
    // The table is as high as its rows: the page scrolls as a whole.
    void fitTableHeight();

    std::shared_ptr<CombiBoostGridPresenter> m_presenter;
    std::vector<CombiBoostGridLevelUIModel> m_grid;
    // The labels are children of the page widget, which deletes them; they are null until
    // viewDidLoad.
    ZNTLabel* m_titleLabel = nullptr;
    ZNTLabel* m_descriptionLabel = nullptr;
    ZNTLabel* m_stepsTitleLabel = nullptr;
    ZNTLabel* m_stepsFirstLabel = nullptr;
    ZNTLabel* m_stepsSecondLabel = nullptr;
    ZNTLabel* m_stepsThirdLabel = nullptr;
    ZNTLabel* m_betsCountTitleLabel = nullptr;
    ZNTLabel* m_boostTitleLabel = nullptr;
    ZNTLabel* m_footerLabel = nullptr;
    // Becomes null by itself when the table is deleted, which the destructor relies on.
    QPointer<platform::ui::TableView> m_tableView;
    // Set while fitTableHeight runs, so that a size change it causes does not start it again.
    bool m_fitting = false;
};

}  // namespace quorva
