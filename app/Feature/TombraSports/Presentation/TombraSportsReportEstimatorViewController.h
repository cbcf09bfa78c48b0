#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorViewProtocol.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

namespace quorva {

class TombraSportsGridsListView;

// The estimator's list of grids, open first, then those waiting for results; a row opens the
// grid's estimator. An empty view stands in for the list when there is none.
class TombraSportsReportEstimatorViewController : public platform::ui::ViewController,
                                                  public TombraSportsReportEstimatorViewProtocol {
    Q_OBJECT
public:
    explicit TombraSportsReportEstimatorViewController(std::shared_ptr<TombraSportsReportEstimatorPresenter> presenter)
        : m_presenter(std::move(presenter)) {}
    ~TombraSportsReportEstimatorViewController() override;

    void showSections(const std::vector<TombraSportsReportEstimatorSectionUIModel>& sections) override;
    const std::vector<TombraSportsReportEstimatorSectionUIModel>& sections() const { return m_sections; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<TombraSportsReportEstimatorPresenter> m_presenter;
    std::vector<TombraSportsReportEstimatorSectionUIModel> m_sections;
    QPointer<TombraSportsGridsListView> m_list;
    QPointer<QWidget> m_emptyViewContainer;
};

}  // namespace quorva
