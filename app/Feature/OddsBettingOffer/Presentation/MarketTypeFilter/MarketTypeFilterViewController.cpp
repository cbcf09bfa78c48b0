/*
 * Shows the market-type choices as radio rows and reports the chosen one to its delegate. Loading
 * the view copies the choices and the current selection once and builds one row per choice; each
 * appearance then marks the selected row. A tap moves the mark, tells the delegate at once and
 * queues the dismissal, while the close bar dismisses without reporting anything. Row and filter
 * vectors share their indexes, so they must stay the same length and order.
 */
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/CloseBar/CloseBar.h"
#include "app/Utils/Views/RadioButtonView.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MarketTypeFilterViewController::MarketTypeFilterViewController(MarketTypeFilterViewDelegate* delegate, QObject* owner,
                                                               std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_delegate(delegate), m_owner(owner), m_mainQueue(std::move(mainQueue)) {}

void MarketTypeFilterViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    setTitle(R::string::sports::filterNavigationTitle());
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.sports.level2.marketfilter"));
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor()));
    root->setPalette(palette);
    root->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget;
    list->setAutoFillBackground(false);
    auto* rows = new QVBoxLayout(list);
    // 12 points above the rows, the close bar's height below them.
    rows->setContentsMargins(0, 12, 0, CloseBar::kInstalledHeight);
    rows->setSpacing(0);
    scroll->setWidget(list);
    scroll->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll);

    // Null once the owner is gone, in which case the list opens without rows. The copy is not
    // refreshed, so later updates of the delegate do not show in an open list.
    if (const auto* source = delegate()) {
        m_selectedFilter = source->selectedFilter();
        m_filters = source->filters();
    }
    for (std::size_t i = 0; i < m_filters.size(); ++i) {
        auto* row = new RadioButtonView(list);
        row->titleLabel()->setText(QString::fromStdString(filterTitle(m_filters[i])));
        const auto id = QString::number(static_cast<qlonglong>(accessibilityId(m_filters[i])));
        row->setAccessibilityIdentifiers(QStringLiteral("vod.evidavozide.sports.level2.marketfilter_") + id,
                                         QStringLiteral("vod.evidavozide.sports.level2.marketfilter.title_") + id,
                                         QStringLiteral("vod.evidavozide.sports.level2.marketfilter.button_") + id);
        // The row's position is captured by value and later indexes m_filters, which is not
        // changed after this point.
        connect(row, &QAbstractButton::clicked, this, [this, i] { didSelectRow(i); });
        rows->addWidget(row);
        m_rows.push_back(row);
    }
    rows->addStretch(1);
    auto* closeBar = new CloseBar(root);
    closeBar->install(root);
    connect(closeBar, &QAbstractButton::clicked, this, [this] { dismiss(true); });
}

void MarketTypeFilterViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // On appearance an equal title is enough for a match, besides the same kind and id.
    showSelection(true);
}

void MarketTypeFilterViewController::showSelection(bool matchTitles) {
    // At most one row is checked: the first that matches the choice.
    bool found = false;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Testing found keeps a later row from being checked too, which matters when titles count,
        // as two types may share one. Without a selection no row matches and all are unchecked.
        const bool matches = m_selectedFilter && !found &&
                             (isSameFilter(m_filters[i], *m_selectedFilter) ||
                              (matchTitles && filterTitle(m_filters[i]) == filterTitle(*m_selectedFilter)));
        found = found || matches;
        m_rows[i]->setSelected(matches);
    }
}

void MarketTypeFilterViewController::didSelectRow(std::size_t index) {
    m_selectedFilter = m_filters[index];
    // Titles are left out here: if types 3 and 7 share a title and 7 is tapped, a title match
    // would check the row of 3, which comes first.
    showSelection(false);
    // The delegate is asked for again at the tap, since its owner may have been destroyed while
    // the list was open.
    if (auto* target = delegate()) target->didSelectFilter(m_filters[index]);
    // The close bar can dismiss the list during the delay, so the queued block holds a guarded
    // pointer and does nothing if the controller has been destroyed by then.
    QPointer<MarketTypeFilterViewController> self(this);
    m_mainQueue->asyncAfter(m_mainQueue->now() + kDismissDelay, [self] {
        if (self) self->dismiss(true);
    });
}

}  // namespace quorva
