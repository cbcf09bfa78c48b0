/*
 * Declares the screen that is at once the presenter's view and the table's data source and
 * delegate. The controller owns the presenter, while the presenter refers back weakly and only
 * from appearance to disappearance. Its state is the chosen category, the preview id and the
 * sections shown; the widgets are made when the view loads, so their accessors return null until
 * then. Give it the presenter before it first appears, as an appearance without one loads nothing.
 */
#pragma once

#include "app/Feature/Promos/Presentation/PromosPresenter.h"
#include "app/Feature/Promos/Presentation/PromosViewProtocol.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Views/ErrorActionView.h"

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

class PromosFilterButton;
class RemoteImageLoader;

// The promotions: five category filters over the current then the past promotions. Each
// appearance downloads them again; a filter tap filters what was downloaded.
class PromosViewController : public platform::ui::ViewController,
                             public PromosViewProtocol,
                             public platform::ui::TableViewDataSource,
                             public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    PromosViewController(std::optional<std::string> previewId, std::optional<PromoCategory> category);
    ~PromosViewController() override;

    // May be null: appearing, disappearing and taps each check for a presenter first. Setting one
    // starts no load by itself; the next appearance or filter tap does.
    void setPresenter(std::shared_ptr<PromosPresenter> presenter) { m_presenter = std::move(presenter); }
    const std::shared_ptr<PromosPresenter>& presenter() const { return m_presenter; }
    PromoCategory category() const { return m_category; }
    const std::vector<PromosListSection>& data() const { return m_data; }
    platform::ui::TableView* tableView() const { return m_tableView; }
    QWidget* filtersStackView() const { return m_filtersStackView; }
    QWidget* contentView() const { return m_contentView; }
    AnimatedLoader* loadingView() const { return m_loadingView; }
    ErrorActionView* errorView() const { return m_errorView; }
    std::vector<PromosFilterButton*> filterButtons() const;
    // Where the rows' images come from; the app's shared loader when none.
    std::shared_ptr<RemoteImageLoader> imageLoader;

    // PromosViewProtocol
    void showLoader() override;
    void hideLoader() override;
    // The presenter asks this when an answer arrives, to decide whether a removal must be
    // scheduled.
    bool isLoaderShown() const override { return m_loadingView != nullptr; }
    void hideError() override;
    void displayFilters(const std::vector<PromosFilterUIModel>& filters) override;
    void display(const std::vector<PromosListSection>& sections) override;
    void showError(const std::optional<std::string>& title, const std::string& message, const std::string& buttonTitle,
                   std::function<void()> action) override;

    // TableViewDataSource
    int numberOfSections(platform::ui::TableView& tableView) override;
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    std::string identifierForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    std::string identifierForSection(platform::ui::TableView& tableView, int section) override;

    // TableViewDelegate
    double heightForHeader(platform::ui::TableView& tableView, int section) override;
    double heightForFooter(platform::ui::TableView& tableView, int section) override;
    void didSelectRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;

    // Ignores a null sender or a button without a category; otherwise makes that category current
    // and loads it.
    void didTapOnPromoFilterButton(PromosFilterButton* sender);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void setContentTakesTouches(bool takes);

    std::shared_ptr<PromosPresenter> m_presenter;
    // Handed unchanged to each load, those from filter taps included.
    std::optional<std::string> m_previewId;
    // Starts as the category given at construction, or all when none was given, and follows the
    // filter taps. It isn't reset when the screen disappears.
    PromoCategory m_category;
    // What the table's row and section methods index into. It must agree with what the table
    // believes it shows, so change it together with a table reload.
    std::vector<PromosListSection> m_data;
    // A plain pointer, null until viewDidLoad; the widget belongs to its Qt parent and isn't
    // deleted here.
    QWidget* m_filtersStackView = nullptr;
    QPointer<platform::ui::TableView> m_tableView;
    QWidget* m_contentView = nullptr;
    // Guarded pointers turn null when Qt deletes the widget, so the null checks stay valid even if
    // it went with its parent.
    QPointer<AnimatedLoader> m_loadingView;
    QPointer<ErrorActionView> m_errorView;
};

}  // namespace quorva
