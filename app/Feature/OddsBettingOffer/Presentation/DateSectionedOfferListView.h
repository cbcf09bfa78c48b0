#pragma once

#include "app/Feature/Promos/Presentation/PromoPageTableViewCellDelegate.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsModel.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventsSectionUIModel.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListViewProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/TemplatesTableViewCellDelegate.h"
#include "app/Utils/Lists/CollapsibleHeaderHelper.h"
#include "app/Utils/Lists/OddsBettingWithDateSectionViewController.h"

#include "platform/ui/TableView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace quorva {

class AnimatedLoader;
class OfferListPresenter;

// A date-sectioned offer list: day headers, expandable events, outcome buttons kept in step
// with the cart. The sport details, favourite events and
// open bets screens put one in their view and give it their presenter.
class DateSectionedOfferListView : public QWidget,
                                   public OddsBettingWithDateSectionViewController<OfferListRow>,
                                   public OfferListViewProtocol,
                                   public TemplatesTableViewCellDelegate,
                                   public EventDetailsTableViewCellDelegate,
                                   public PromoPageTableViewCellDelegate,
                                   private platform::ui::TableViewDataSource,
                                   private platform::ui::TableViewDelegate {
public:
    explicit DateSectionedOfferListView(std::shared_ptr<OfferListPresenter> presenter, QWidget* parent = nullptr);
    ~DateSectionedOfferListView() override;

    // A tap on an event's header (the screen's coordinator opens the match).
    std::function<void(std::int64_t eventId)> onTapEvent;
    // A tap on a promotion banner; none ignores it.
    std::function<void(const PromoPageUIModel& model)> onTapPromoPage;
    void didTapPromoPage(const PromoPageUIModel& model) override {
        if (onTapPromoPage) onTapPromoPage(model);
    }

    const std::vector<EventsSectionUIModel>& fullData() const { return m_fullData; }
    // Lists the presenter gave, or found the same as the one shown: a read has come once it grows.
    std::uint64_t listsReceived() const { return m_listsReceived; }
    // Back to the first row, animated; nothing for an empty list.
    void scrollToTop();
    // A bar laid over the top of the rows: it slides out of sight while the list scrolls down and
    // back as soon as it scrolls up, the first row always just below what shows of it. The list
    // takes it as a child and follows its height.
    void setCollapsibleHeader(QWidget* header);
    QWidget* collapsibleHeader() const { return m_header; }
    // Shown in full, or out of sight with the rows taking its room.
    void setCollapsibleHeaderVisible(bool visible);
    // Shown in full again, however far the list has pushed it out of sight.
    void revealCollapsibleHeader();
    // The header in full and the section's first row just below it; the header does not
    // collapse on the way, so the row stays where it was put.
    void scrollToSection(int section);
    // Told of a row the table asks for beyond the rows it was given (it gets an empty cell).
    std::function<void(platform::ui::IndexPath indexPath)> onIndexOutOfRange;
    // After each scroll step, once the collapsible header has moved the rows' top edge.
    std::function<void()> onDidScroll;
    // Shown over the rows while a load runs, else null.
    AnimatedLoader* loader() const;

    // OddsBettingWithDateSectionViewController
    platform::ui::TableView* tableView() const override { return m_tableView; }
    CollapsibleHeaderHelper& collapsibleHeaderHelper() override { return m_headerHelper; }
    Sections& data() override { return m_data; }
    std::vector<long long>& expandedEventIds() override { return m_expandedEventIds; }
    std::optional<long long>& eventBeingCollapsed() override { return m_eventBeingCollapsed; }
    std::optional<long long> detailsEventId(const OfferListRow& row) const override;
    Sections rowsFromFullData(const std::vector<long long>& expandedEventIds) const override;

    // OfferListViewProtocol
    void showLoader() override;
    void updateData(const std::vector<EventsSectionUIModel>& sections) override;
    void completeData(const std::vector<EventsSectionUIModel>& sections) override;
    OfferListContent updateContent(OfferListContent content) override;
    OfferListContent completeContent(OfferListContent content) override;
    void keepContent() override;
    void showError() override;

    // Cells
    void didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos, bool isSelected) override;
    void didTapMoreMarkets(std::int64_t eventId) override;
    void didChangeFavorite(const EventInformationsModel& event, bool isFavorite) override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int numberOfSections(platform::ui::TableView& tableView) override;
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    std::string identifierForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    std::string identifierForSection(platform::ui::TableView& tableView, int section) override;
    double estimatedHeightForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    QWidget* viewForHeader(platform::ui::TableView& tableView, int section) override;
    void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::ui::ScrollView& scrollView) override;

    // Beyond this many rows before or after, new rows replace the old without animation.
    static constexpr std::size_t kMaxAnimatedRows = 400;
    static std::size_t rowCount(const Sections& sections);
    // Gives back the rows it replaced when it reloaded the table plainly.
    Sections showRows(Sections rows);
    void applyBackground();
    void hideLoader();
    // The header's height taken again: the helper starts over from the header shown in full
    // (or hidden), the rows' top inset with it.
    void resetCollapsibleHeader();
    void placeCollapsibleHeader();
    void setTopContentInset(double inset);

    std::shared_ptr<OfferListPresenter> m_presenter;
    platform::ui::TableView* m_tableView;
    QLabel* m_message;
    QPointer<AnimatedLoader> m_loader;
    QPointer<QWidget> m_header;
    bool m_headerVisible = true;
    // A chip's new rows replace the list while it glides up: they end at the top too.
    bool m_endsAtTopAfterReload = false;
    std::uint64_t m_listsReceived = 0;
    std::shared_ptr<ValueLayoutConstraint> m_headerTop = std::make_shared<ValueLayoutConstraint>();
    CollapsibleHeaderHelper m_headerHelper;
    Sections m_data;
    std::vector<EventsSectionUIModel> m_fullData;
    std::vector<long long> m_expandedEventIds;
    std::optional<long long> m_eventBeingCollapsed;
};

}  // namespace quorva
