/*
 * Declares the screen that shows one draw's play grid and hands the player's actions to a
 * presenter. Control runs both ways: the presenter answers through the view protocol, with
 * update() for a whole record, select() for a change of line, and separate calls for the loader,
 * the weight chooser and alerts. The record and the draw number are optionals that start empty.
 * The child views are held by QPointer, which turns null when Qt deletes the widget, so they need
 * a check before use.
 */
#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsSummaryView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTableHeaderView.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <optional>

namespace quorva {

class PrimaryButton;
class TombraSportsGridPagesView;
class TombraSportsNavigationHeader;
class TombraSportsPlayGridPageView;

// The play grid of one draw: the line selector, one page per line, the stake strips and the
// validate button. Every action goes to the presenter with the draw number.
class TombraSportsPlayGridRootViewController : public platform::ui::ViewController,
                                               public TombraSportsPlayGridRootViewProtocol {
    Q_OBJECT
public:
    TombraSportsPlayGridRootViewController() = default;
    ~TombraSportsPlayGridRootViewController() override;

    // The screen shares ownership, so the presenter lives at least as long as the screen holds it.
    void setPresenter(std::shared_ptr<TombraSportsPlayGridPresenter> presenter);
    void setNumTirInterne(std::int64_t numTirInterne) { m_numTirInterne = numTirInterne; }
    const std::optional<TombraSportsPlayGridUIModel>& data() const { return m_data; }
    TombraSportsPlayGridPageView* currentPage() const;
    // Null before the summary view is built and again after Qt has destroyed it.
    TombraSportsSummaryView* summaryView() const { return m_summaryView; }

    // TombraSportsPlayGridRootViewProtocol
    void update(const TombraSportsPlayGridUIModel& data) override;
    void select(const TombraSportsPlayGridUIModel& data) override;
    void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) override;
    void showLoader() override;
    // Derived from the pointer alone: m_loader has to be reset when the loading screen goes, or
    // this keeps answering true.
    bool isShowingLoader() const override { return m_loader != nullptr; }
    void dismissLoader(std::function<void()> completion) override;
    void showQuickPickWeight(const std::string& betId, std::optional<TombraSportsQuickPickModeWeight> weight) override;
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                        std::function<void()> primaryAction) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void willMove(platform::ui::ViewController* parent) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    void showPages(const TombraSportsPlayGridUIModel& data);
    void updateSummaries();
    void headerAction(TombraSportsTableHeaderView::Action action, const TombraSportsBetUIModel& bet);
    void addBet();
    void weightChosen(const std::string& betId, TombraSportsQuickPickModeWeight weight);

    std::shared_ptr<TombraSportsPlayGridPresenter> m_presenter;
    // An optional, so that a draw number not yet given is distinct from draw 0.
    std::optional<std::int64_t> m_numTirInterne;
    std::optional<TombraSportsPlayGridUIModel> m_data;
    QPointer<TombraSportsGridPagesView> m_gridPages;
    QPointer<TombraSportsSummaryView> m_summaryView;
    QPointer<PrimaryButton> m_validationButton;
    QPointer<TombraSportsNavigationHeader> m_header;
    std::shared_ptr<platform::ui::ViewController> m_loader;
    // Weak, unlike m_loader: remembering the pop-in does not keep it alive, so it must be locked
    // and tested before each use.
    std::weak_ptr<platform::ui::ViewController> m_weightPopin;
    // The pages have been built once; a record given during a sliding first push waits for the
    // next turn of the loop (queued then).
    bool m_pagesShown = false;
    bool m_pagesLater = false;
    bool m_pagesQueued = false;
};

}  // namespace quorva
