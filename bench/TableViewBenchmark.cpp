// The table layer with the app's real offer rows against a QListView drawing the same rows, same
// size, same run, offscreen. Our side is the sport page's list (DateSectionedOfferListView, its
// cells as the page registers them: each event's header row with its labels (match, competition,
// details, more markets) and icons, its outcome row with three outcome buttons, its separator, a
// header per day) showing every event of the sport with the most events of the large generated
// offer. The QListView holds one item per row of ours, each as tall as ours once measured, painted
// by an item delegate: the same texts (no icons), the outcome buttons as three rounded boxes with
// their label and odds. Measured: one scroll step (the scroll bar moved by a wheel notch, the
// viewport drawn, the events the step posted handled as the event loop would) and a full reload
// in the middle of the list (reloadData() with row identities against a model reset laid out at
// once), the two sides alternating round by round: each side's median round, and the median of
// the rounds' ratios (ours against the QListView's round just after it, which a load that comes
// and goes on a shared machine moves least). The scroll step's median ratio is last.

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListDays.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"
#include "designsystem/ZNTFontRegistry.h"
#include "generator/OfferDatabaseGenerator.h"
#include "generator/SportsUniverse.h"
#include "platform/ui/Animations.h"
#include "platform/ui/TableView.h"

#include "tests/Support/TemporaryDirectory.h"

#include "bench/BareOfferReads.h"

#include <QtCore/QAbstractListModel>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace quorva;
using Clock = std::chrono::steady_clock;

constexpr int kSteps = 100;
constexpr int kRounds = 29;
constexpr int kReloads = 10;
constexpr int kNotch = 60;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds per call of `work` in one round.
double round(int calls, const std::function<void()>& work) {
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / calls;
}

struct Medians {
    double ours = 0;
    double theirs = 0;
    double ratio = 0;  // of the rounds' ratios
};

// Medians per call of the two sides, alternating round by round, and of the rounds' ratios.
Medians alternate(int calls, const std::function<void()>& ours, const std::function<void()>& theirs) {
    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> ratios;
    for (int r = 0; r < kRounds; ++r) {
        a.push_back(round(calls, ours));
        b.push_back(round(calls, theirs));
        ratios.push_back(a.back() / b.back());
    }
    return {median(a), median(b), median(ratios)};
}

// One row of the list as the QListView draws it.
struct PlainRow {
    enum class Kind { day, event, outcomes, other } kind = Kind::other;
    QString first;
    QString second;
    QString third;
    QString fourth;
    std::vector<std::pair<QString, QString>> outcomes;
    int height = 0;
};

class PlainRows final : public QAbstractListModel {
public:
    std::vector<PlainRow> rows;
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(rows.size()); }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void reset() {
        beginResetModel();
        endResetModel();
    }
};

// Paints a row's texts and outcome boxes, at the height of our row.
class PlainRowDelegate final : public QStyledItemDelegate {
public:
    explicit PlainRowDelegate(const PlainRows& rows) : m_rows(rows) {
        m_bold.setBold(true);
        m_small.setPointSizeF(m_small.pointSizeF() * 0.85);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return {390, m_rows.rows[static_cast<std::size_t>(index.row())].height};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto& row = m_rows.rows[static_cast<std::size_t>(index.row())];
        const QRect r = option.rect.adjusted(12, 4, -12, -4);
        painter->save();
        switch (row.kind) {
        case PlainRow::Kind::day:
            painter->fillRect(option.rect, QColor(0xf0, 0xf0, 0xf0));
            painter->setFont(m_bold);
            painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, row.first);
            break;
        case PlainRow::Kind::event:
        {
            const int line = r.height() / 3;
            painter->setFont(m_bold);
            painter->drawText(QRect(r.left(), r.top(), r.width(), line), Qt::AlignVCenter | Qt::AlignLeft, row.first);
            painter->setFont(m_small);
            painter->drawText(QRect(r.left(), r.top() + line, r.width(), line), Qt::AlignVCenter | Qt::AlignLeft,
                              row.third);
            painter->drawText(QRect(r.left(), r.top() + 2 * line, r.width(), line), Qt::AlignVCenter | Qt::AlignLeft,
                              row.second);
            painter->drawText(r, Qt::AlignBottom | Qt::AlignRight, row.fourth);
            break;
        }
        case PlainRow::Kind::outcomes: {
            const int count = static_cast<int>(row.outcomes.size());
            const int width = count ? (r.width() - 8 * (count - 1)) / count : 0;
            painter->setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < count; ++i) {
                const QRect box(r.left() + i * (width + 8), r.top(), width, r.height());
                painter->setPen(QColor(0xd0, 0xd0, 0xd0));
                painter->setBrush(Qt::white);
                painter->drawRoundedRect(box, 6, 6);
                painter->setPen(Qt::black);
                painter->setFont(m_small);
                painter->drawText(box.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                  row.outcomes[static_cast<std::size_t>(i)].first);
                painter->setFont(m_bold);
                painter->drawText(box.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignRight,
                                  row.outcomes[static_cast<std::size_t>(i)].second);
            }
            break;
        }
        case PlainRow::Kind::other:
            painter->setPen(QColor(0xe0, 0xe0, 0xe0));
            painter->drawLine(option.rect.left(), option.rect.center().y(), option.rect.right(), option.rect.center().y());
            painter->setPen(Qt::black);
            if (!row.first.isEmpty()) painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, row.first);
            break;
        }
        painter->restore();
    }

private:
    const PlainRows& m_rows;
    QFont m_bold;
    QFont m_small;
};

// What a row of ours shows, as texts for the plain side.
PlainRow plainRow(const OfferListRow& row) {
    PlainRow plain;
    const auto outcome = [](const OutcomeUIModel& o) {
        return std::make_pair(QString::fromStdString(o.lib), QString::fromStdString(o.odds));
    };
    if (const auto* event = row.as<EventDetailsUIModel>()) {
        plain.kind = PlainRow::Kind::event;
        plain.first = QString::fromStdString(event->eventDetails.match);
        plain.second = QString::fromStdString(event->eventDetails.detailsText());
        plain.third = QString::fromStdString(event->eventDetails.competition);
        plain.fourth = QString::fromStdString(event->eventDetails.moreMarketsText());
    } else if (const auto* three = row.as<ThreeColumnsOneLineUIModel>()) {
        plain.kind = PlainRow::Kind::outcomes;
        for (const auto& o : three->outcomes) plain.outcomes.push_back(o ? outcome(*o) : std::make_pair(QString(), QString()));
    } else if (const auto* two = row.as<TwoColumnsOneLineUIModel>()) {
        plain.kind = PlainRow::Kind::outcomes;
        for (const auto& o : two->outcomes) plain.outcomes.push_back(outcome(o));
    } else if (const auto* one = row.as<OneColumnXLinesUIModel>()) {
        plain.kind = PlainRow::Kind::outcomes;
        plain.outcomes.push_back(outcome(one->outcome));
    } else if (const auto* description = row.as<MarketDescriptionUIModel>()) {
        plain.first = QString::fromStdString(description->title);
    }
    return plain;
}

// Moves the scroll bar down by one notch (back to the top at the end), draws the viewport, and
// handles what the step posted, as the event loop does between two wheel events.
void step(QAbstractScrollArea& area) {
    QScrollBar* bar = area.verticalScrollBar();
    bar->setValue(bar->value() + kNotch >= bar->maximum() ? 0 : bar->value() + kNotch);
    area.viewport()->repaint();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    ZNTDesignSystem::ZNTFontRegistry::registerFonts();
    platform::ui::Animations::setEnabled(false);

    // The sport with the most events of the large offer, as its page lists it.
    const test::TemporaryDirectory folder;
    const auto now = std::chrono::system_clock::now();
    backend::UniverseSettings settings;
    settings.referenceEpochSeconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() / 3600 * 3600;
    settings.profile = backend::DatabaseProfile::large;
    backend::OfferDatabaseGenerator::generate(backend::SportsUniverse::build(settings), folder / "mobile_offre.sqlite");
    std::int64_t sportId = 0;
    {
        bench::Bare bare((folder / "mobile_offre.sqlite").string());
        for (const auto& index : FetchOfferLocalDataSource::statements()) bare.exec(index.c_str());
        sportId = bench::bareBiggestSport(bare, std::chrono::duration<double>(now.time_since_epoch()).count()).first;
    }
    SqliteDbManager manager([&folder]() -> std::optional<std::string> { return folder.path().string(); });
    SportsOfferDataSource source(manager, [now] { return now; }, [] { return false; });
    std::vector<EventDomainModel> domain;
    const auto events = source.getEvents(sportId, std::nullopt, std::nullopt).value();
    for (const auto& event : events) {
        domain.push_back(OddsBettingOfferDomainMapping::map(event, nullptr, {}));
    }
    const OfferListDays days(std::make_shared<platform::SystemClock>(), "Europe/Paris");
    const auto sections = OddsBettingOfferUIMapping::eventsSections(domain, std::nullopt, true, days);

    DateSectionedOfferListView ours(nullptr);
    ours.resize(390, 800);
    ours.show();
    ours.updateData(sections);
    QApplication::processEvents();
    platform::ui::TableView& table = *ours.tableView();
    table.layoutIfNeeded();

    // The first pass over the rows measures them; the plain rows then take the measured heights.
    table.setContentOffset(QPointF(0, 0));
    for (double y = 0; y < table.contentSize().height(); y += table.boundsSize().height()) {
        table.setContentOffset(QPointF(0, y));
        table.layoutIfNeeded();
    }
    table.setContentOffset(QPointF(0, 0));
    table.layoutIfNeeded();
    PlainRows model;
    for (int section = 0; section < table.numberOfSections(); ++section) {
        const auto& display = ours.data()[static_cast<std::size_t>(section)];
        PlainRow day{PlainRow::Kind::day, QString::fromStdString(display.model.title), {}, {}, {}, {},
                     static_cast<int>(table.rectForHeader(section).height())};
        model.rows.push_back(day);
        for (int row = 0; row < table.numberOfRows(section); ++row) {
            auto plain = plainRow(display.elements[static_cast<std::size_t>(row)]);
            plain.height = static_cast<int>(table.rectForRow({section, row}).height());
            model.rows.push_back(std::move(plain));
        }
    }
    PlainRowDelegate delegate(model);
    QListView list;
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setItemDelegate(&delegate);
    list.setModel(&model);
    list.resize(390, 800);
    list.show();
    QApplication::processEvents();
    for (int i = 0; i < kSteps; ++i) step(list);

    const auto steps = alternate(kSteps, [&] { step(table); }, [&] { step(list); });

    table.setContentOffset(QPointF(0, table.contentSize().height() / 2));
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
    const auto reloads = alternate(
        kReloads,
        [&] {
            table.reloadData();
            table.viewport()->repaint();
        },
        [&] {
            model.reset();
            list.doItemsLayout();
            list.viewport()->repaint();
        });

    std::printf("%zu events, %zu rows with the day headers, %.0f px of content (QListView %d px)\n", domain.size(),
                model.rows.size(), table.contentSize().height(), list.verticalScrollBar()->maximum() + list.viewport()->height());
    std::printf("%-12s ours %8.3f ms  QListView %8.3f ms  ratio %.2f (median of the rounds' ratios)\n", "reload",
                reloads.ours, reloads.theirs, reloads.ratio);
    std::printf("%-12s ours %8.3f ms  QListView %8.3f ms  ratio %.2f (median of the rounds' ratios)\n", "scroll step",
                steps.ours, steps.theirs, steps.ratio);
    std::printf("ratio %.2f\n", steps.ratio);
    return 0;
}
