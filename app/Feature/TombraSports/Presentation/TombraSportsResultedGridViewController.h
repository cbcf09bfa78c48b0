/*
 * Declares a screen that is both a view controller and the view its presenter talks to. The
 * lifecycle overrides drive the presenter, and its answers come back through the two protocol
 * methods. The grid's number is given at construction and has no setter, so one instance stays
 * with one draw.
 */
#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridViewProtocol.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace quorva {

class TombraSportsGridRowsView;
class TombraSportsNavigationHeader;
class TombraSportsMyBetsTableFooterView;
class ZNTLabel;

// One finished grid, read-only: its end of validity and first rank above the matches with
// their results, the reports per rank, the payment limit and the notices below. Read again at
// each appearance.
class TombraSportsResultedGridViewController : public platform::ui::ViewController,
                                               public TombraSportsResultedGridViewProtocol {
    Q_OBJECT
public:
    explicit TombraSportsResultedGridViewController(std::int64_t numTirInterne) : m_numTirInterne(numTirInterne) {}
    ~TombraSportsResultedGridViewController() override;

    // To be called before the screen appears: without a presenter, viewWillAppear loads nothing.
    void setPresenter(std::shared_ptr<TombraSportsResultedGridPresenter> presenter) { m_presenter = std::move(presenter); }
    std::int64_t numTirInterne() const { return m_numTirInterne; }
    const std::optional<TombraSportsResultedGridUIModel>& data() const { return m_data; }

    void show(const TombraSportsResultedGridUIModel& data) override;
    void setNavigationHeader(const TombraSportsNavigationHeaderModel& header) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    std::int64_t m_numTirInterne;
    // Shared ownership goes one way only, as the presenter refers back through a plain pointer, so
    // there is no cycle.
    std::shared_ptr<TombraSportsResultedGridPresenter> m_presenter;
    // Empty until the first show. A later load that finds no grid leaves the previous model here.
    std::optional<TombraSportsResultedGridUIModel> m_data;
    // The widgets belong to the view's widget tree. These pointers are null before viewDidLoad and
    // turn null by themselves when Qt deletes their widget.
    QPointer<ZNTLabel> m_validityLabel;
    QPointer<ZNTLabel> m_rankLabel;
    QPointer<TombraSportsGridRowsView> m_rows;
    QPointer<TombraSportsMyBetsTableFooterView> m_footer;
};

}  // namespace quorva
