/*
 * Builds the promotions screen and serves its table. Appearing or tapping a filter calls the
 * presenter's load, which calls back into the view methods to set the filters, the loader, the
 * sections or the error. The table then reads rows and cells from m_data, and a tapped row goes
 * back to the presenter. The loader and error view live in a content widget laid over the table,
 * which lets the mouse through unless an error is shown. The view methods need the widgets made in
 * viewDidLoad.
 */
#include "app/Feature/Promos/Presentation/PromosViewController.h"

#include "app/Feature/Promos/Presentation/PromoEmptyTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromoHeaderTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromoTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromosFilterButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Lists/DiffedTableReload.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "app/Utils/Views/ErrorActionView.h"

#include "designsystem/core/TextCase.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <limits>

namespace quorva {

namespace {

// Section headers and footers take no room: section titles are rows.
constexpr double kNoHeight = std::numeric_limits<double>::min();

// Uses the identifier the cell class itself carries, the same one viewDidLoad registers it under.
// The result may be null, which cellForRow checks.
template <class Cell>
Cell* dequeue(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) {
    return R::dequeueReusableCell<Cell>(tableView, std::string(Cell::reuseIdentifier), indexPath);
}

// Makes the child fill the parent. The parent's grid is made on the first call and reused later,
// and each child goes into the same grid cell, so a loader and an error view overlap instead of
// sharing the space.
void pinEdges(QWidget* child, QWidget* parent) {
    auto* layout = qobject_cast<QGridLayout*>(parent->layout());
    if (!layout) {
        layout = new QGridLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(child, 0, 0);
}

}  // namespace

PromosViewController::PromosViewController(std::optional<std::string> previewId, std::optional<PromoCategory> category)
    : m_previewId(std::move(previewId)), m_category(category.value_or(PromoCategory::all)) {}

// The table holds plain references to this object as its data source and delegate, so they are
// cleared before it goes. The guarded pointer is null when the table went first or was never made.
PromosViewController::~PromosViewController() {
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
}

void PromosViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.promos"));
    navigationItem().setTitle(R::string::promos::promosTitle());
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_filtersStackView = new QWidget(root);
    m_filtersStackView->setObjectName(QStringLiteral("vod.evidavozide.promos.filters"));
    auto* filters = new QHBoxLayout(m_filtersStackView);
    filters->setContentsMargins(16, 12, 16, 8);
    filters->setSpacing(16);
    layout->addWidget(m_filtersStackView);

    auto* body = new QWidget(root);
    auto* stack = new QGridLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    m_tableView = new platform::ui::TableView(platform::ui::TableViewStyle::plain, body);
    m_tableView->setObjectName(QStringLiteral("vod.evidavozide.promos.table"));
    m_contentView = new QWidget(body);
    m_contentView->setObjectName(QStringLiteral("vod.evidavozide.promos.content"));
    // Both widgets share one grid cell, so they have the same size and overlap. The content is
    // raised above the table and lets the mouse through, which keeps the list usable beneath it.
    stack->addWidget(m_tableView, 0, 0);
    stack->addWidget(m_contentView, 0, 0);
    m_contentView->raise();
    setContentTakesTouches(false);
    layout->addWidget(body, 1);

    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setRowHeight(platform::ui::TableView::automaticDimension);
    m_tableView->registerCell<PromoTableViewCell>(PromoTableViewCell::reuseIdentifier);
    m_tableView->registerCell<PromoEmptyTableViewCell>(PromoEmptyTableViewCell::reuseIdentifier);
    m_tableView->registerCell<PromoHeaderTableViewCell>(PromoHeaderTableViewCell::reuseIdentifier);

    const auto background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor());
    // The viewport is painted separately from the table around it, so it needs the colour too.
    // Window and Base are both set, as a widget may fill itself from either role.
    for (QWidget* widget : {root, static_cast<QWidget*>(m_tableView), m_tableView->viewport()}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

void PromosViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // The view is set before load, which locks it at once to show the loader and filters.
    // shared_from_this requires this controller to be owned by a shared pointer.
    m_presenter->setView(std::dynamic_pointer_cast<PromosViewController>(shared_from_this()));
    m_presenter->load(m_category, true, m_previewId);
}

void PromosViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // An answer that arrives while the screen is away finds no view and is dropped. A loader
    // removal already queued has its own weak reference and still runs.
    if (m_presenter) m_presenter->setView({});
}

void PromosViewController::setContentTakesTouches(bool takes) {
    // The attribute covers the widget's children too: with false, clicks pass through the content
    // and its loader to the table; with true, the error view's button can be clicked.
    if (m_contentView) m_contentView->setAttribute(Qt::WA_TransparentForMouseEvents, !takes);
}

// Reads the buttons from the layout, so no second list has to be kept in step. The trailing
// stretch has no widget; its null pointer fails the cast and is skipped. The result is empty
// before viewDidLoad.
std::vector<PromosFilterButton*> PromosViewController::filterButtons() const {
    std::vector<PromosFilterButton*> buttons;
    if (!m_filtersStackView) return buttons;
    auto* layout = m_filtersStackView->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* button = dynamic_cast<PromosFilterButton*>(layout->itemAt(i)->widget())) buttons.push_back(button);
    }
    return buttons;
}

// MARK: - PromosViewProtocol

void PromosViewController::showLoader() {
    // A loader already there is kept, so two loads in a row don't stack two of them.
    if (m_loadingView || !m_contentView) return;
    m_loadingView = new AnimatedLoader(m_contentView);
    m_loadingView->setObjectName(QStringLiteral("vod.evidavozide.promos.loader"));
    pinEdges(m_loadingView, m_contentView);
    m_loadingView->show();
    m_loadingView->start();
}

void PromosViewController::hideLoader() {
    if (!m_loadingView) return;
    m_loadingView->stopAndRemove();
    // Cleared at once, so isLoaderShown turns false and a new loader can be made even if the old
    // widget is still on its way out.
    m_loadingView = nullptr;
}

void PromosViewController::hideError() {
    if (!m_errorView) return;
    // Detaching takes the view off the screen now, while its deletion waits for the event loop.
    // The wait matters because a retry calls this from within the error view's own action, where
    // deleting it directly would destroy an object still in use.
    m_errorView->setParent(nullptr);
    m_errorView->deleteLater();
    m_errorView = nullptr;
}

void PromosViewController::displayFilters(const std::vector<PromosFilterUIModel>& filters) {
    if (!m_filtersStackView) return;
    auto* layout = qobject_cast<QHBoxLayout*>(m_filtersStackView->layout());
    // Read before any button is added, so the stretch goes in on the first fill only. Five filters
    // then make six layout items, and later calls reconfigure the five buttons.
    const bool wasEmpty = layout->count() == 0;
    const auto buttons = filterButtons();
    for (const auto& model : filters) {
        // Matches by category and reuses the button, so its connection and place survive a change
        // of selection. The list was taken before the loop, so it holds the buttons of earlier
        // calls only.
        const auto existing = std::find_if(buttons.begin(), buttons.end(),
                                           [&](PromosFilterButton* button) { return button->promoCategory() == model.category; });
        if (existing != buttons.end()) {
            (*existing)->configure(model);
            continue;
        }
        auto* button = new PromosFilterButton(m_filtersStackView);
        button->setObjectName(QStringLiteral("vod.evidavozide.promos.filter.") + QString::fromUtf8(rawValue(model.category).data()));
        button->configure(model);
        // With this as the context object, the connection ends when the controller or the button
        // is destroyed.
        QObject::connect(button, &QAbstractButton::clicked, this, [this, button] { didTapOnPromoFilterButton(button); });
        layout->addWidget(button);
    }
    if (wasEmpty) layout->addStretch(1);
}

void PromosViewController::display(const std::vector<PromosListSection>& sections) {
    // Gives the mouse back to the table, which an earlier error may have taken; hideError does not
    // do this.
    setContentTakesTouches(false);
    reloadTable(m_tableView, m_data, sections, {});
}

void PromosViewController::showError(const std::optional<std::string>& title, const std::string& message,
                                     const std::string& buttonTitle, std::function<void()> action) {
    if (!m_contentView) return;
    setContentTakesTouches(true);
    // Removes an earlier error first, so repeated failures leave one view and not a pile.
    hideError();
    std::optional<QString> shownTitle;
    if (title) shownTitle = QString::fromStdString(ZNTDesignSystem::uppercased(*title, "fr_FR"));
    m_errorView = new ErrorActionView(m_contentView->rect(), shownTitle, QString::fromStdString(message),
                                      ErrorActionView::Action{QString::fromStdString(buttonTitle), std::move(action)}, 40, 48,
                                      m_contentView);
    m_errorView->setObjectName(QStringLiteral("vod.evidavozide.promos.error"));
    pinEdges(m_errorView, m_contentView);
    m_errorView->show();
}

// MARK: - Table

int PromosViewController::numberOfSections(platform::ui::TableView&) { return static_cast<int>(m_data.size()); }

// Sections and rows are indexed without a check, so the table must ask only for those m_data
// currently has.
int PromosViewController::numberOfRows(platform::ui::TableView&, int section) {
    return static_cast<int>(m_data[static_cast<std::size_t>(section)].elements.size());
}

std::string PromosViewController::identifierForRow(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
    return rowIdentity(m_data, indexPath);
}

std::string PromosViewController::identifierForSection(platform::ui::TableView&, int section) {
    return sectionIdentity(m_data, section);
}

platform::ui::TableViewCell* PromosViewController::cellForRow(platform::ui::TableView& tableView,
                                                              platform::ui::IndexPath indexPath) {
    const auto& row = m_data[static_cast<std::size_t>(indexPath.section)].elements[static_cast<std::size_t>(indexPath.row)];
    if (const auto* promo = std::get_if<PromoUIModel>(&row.value)) {
        if (auto* cell = dequeue<PromoTableViewCell>(tableView, indexPath)) {
            // Set before configure, so the cell already has its loader when it receives the
            // promotion.
            cell->imageLoader = imageLoader;
            cell->configure(*promo);
            return cell;
        }
    } else if (std::holds_alternative<EmptyPromoUIModel>(row.value)) {
        if (auto* cell =
                dequeue<PromoEmptyTableViewCell>(tableView, indexPath)) {
            return cell;
        }
    } else if (const auto* header = std::get_if<PromoHeaderUIModel>(&row.value)) {
        if (auto* cell =
                dequeue<PromoHeaderTableViewCell>(tableView, indexPath)) {
            cell->setTitle(header->title);
            return cell;
        }
    }
    // Reached when no cell of the wanted type came back; a plain cell is returned so the table
    // gets no null.
    return new platform::ui::TableViewCell;
}

// The height is the smallest positive normal double, about 2.2e-308: above zero, yet far too small
// to take up a pixel.
double PromosViewController::heightForHeader(platform::ui::TableView&, int) { return kNoHeight; }

double PromosViewController::heightForFooter(platform::ui::TableView&, int) { return kNoHeight; }

void PromosViewController::didSelectRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) {
    // Deselects first, so the highlight also goes from rows that the checks below ignore.
    tableView.deselectRow(indexPath, false);
    // The cast makes a negative index huge, so -1 fails this check just as an index past the end
    // does.
    if (static_cast<std::size_t>(indexPath.section) >= m_data.size()) return;
    const auto& rows = m_data[static_cast<std::size_t>(indexPath.section)].elements;
    if (static_cast<std::size_t>(indexPath.row) >= rows.size()) return;
    // Null for header and empty rows, which therefore do nothing when tapped.
    const auto* promo = std::get_if<PromoUIModel>(&rows[static_cast<std::size_t>(indexPath.row)].value);
    if (promo && m_presenter) m_presenter->didSelect(*promo, m_category);
}

void PromosViewController::didTapOnPromoFilterButton(PromosFilterButton* sender) {
    if (!sender || !sender->promoCategory()) return;
    // Stored before the load, so the next appearance and any row tap use the new category too. The
    // load shows no loader, and its displayFilters call moves the selection to the tapped button.
    m_category = *sender->promoCategory();
    if (m_presenter) m_presenter->load(m_category, false, m_previewId);
}

}  // namespace quorva
