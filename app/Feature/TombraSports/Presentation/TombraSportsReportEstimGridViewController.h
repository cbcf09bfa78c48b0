#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridViewProtocol.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

class QPushButton;
class QScrollArea;

namespace quorva {

class PrimaryButton;
class SecondaryButton;
class TombraSportsReportsView;
class TombraSportsGridRowsView;
class ZNTLabel;

// One grid of the report estimator: a pick per match, the estimate of each rank and the copy
// of the picks into the play grid. Its picks are forgotten when it leaves the screen.
class TombraSportsReportEstimGridViewController : public platform::ui::ViewController,
                                                  public TombraSportsReportEstimGridViewProtocol {
    Q_OBJECT
public:
    explicit TombraSportsReportEstimGridViewController(std::int64_t numTirInterne) : m_numTirInterne(numTirInterne) {}
    ~TombraSportsReportEstimGridViewController() override;

    void setPresenter(std::shared_ptr<TombraSportsReportEstimGridPresenter> presenter) { m_presenter = std::move(presenter); }
    std::int64_t numTirInterne() const { return m_numTirInterne; }
    QScrollArea* scrollView() const;

    // TombraSportsReportEstimGridViewProtocol
    void showDraft(const TombraSportsReportEstimGridDraftUIModel& draft) override;
    void setHeader(const std::string& title, const std::string& subtitle) override;
    void setPlayButton(bool isHidden, bool isEnabled, int bottomInset) override;
    void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) override;
    void showLoader() override;
    bool isShowingLoader() const override { return m_loader != nullptr; }
    void dismissLoader(std::function<void()> completion) override;
    void showReports(const std::vector<TombraSportsReportUIModel>& reports) override;
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                        std::function<void()> primaryAction, const std::optional<std::string>& secondaryTitle) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    // Brings the footer into view, animated.
    void scrollToFooter();

    const std::int64_t m_numTirInterne;
    std::shared_ptr<TombraSportsReportEstimGridPresenter> m_presenter;
    std::optional<std::vector<TombraSportsReportUIModel>> m_reports;
    QPointer<ZNTLabel> m_title;
    QPointer<ZNTLabel> m_subtitle;
    QPointer<TombraSportsGridRowsView> m_rows;
    // Under the rows: the estimate button, the reports table and its warning.
    QPointer<QWidget> m_footer;
    QPointer<SecondaryButton> m_estimateButton;
    QPointer<TombraSportsReportsView> m_reportsView;
    QPointer<ZNTLabel> m_warning;
    QPointer<PrimaryButton> m_playButton;
    QPointer<QScrollArea> m_scroll;
    std::shared_ptr<platform::ui::ViewController> m_loader;
};

}  // namespace quorva
