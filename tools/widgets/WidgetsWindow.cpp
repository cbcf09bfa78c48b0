/*
 * Draws the widget kinds as cards in one window and follows the app's reload requests. A toggle
 * click passes through setShown and is then stored, and the constructor restores the stored kinds.
 * A change in the watched folder leads to a comparison of reload counts, and a shown kind with a
 * higher count is rebuilt. A rebuild refreshes the data, from the store file or over the network,
 * and redraw then swaps the card for a new one made from m_counts or m_topEvents.
 */
#include "tools/widgets/WidgetsWindow.h"

#include "tools/widgets/WidgetLinks.h"
#include "tools/widgets/WidgetsStrings.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "platform/core/Url.h"
#include "platform/net/TrustedUrlRule.h"
#include "widgetshared/WidgetConfigRepository.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileSystemWatcher>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <chrono>
#include <set>

namespace quorva::widgets {

using ZNTWidgetCommon::WidgetKind;

namespace {

constexpr std::string_view kStoreFileName = "db.realm";
constexpr int kWidgetWidth = 340;

QString q(const std::string& text) { return QString::fromStdString(text); }

// Without a part the name is the card's own; with one it names a child of the card, so a child
// keeps the same name across redraws.
QString identifier(WidgetKind kind, const std::string& part = {}) {
    return q("quorva.widgets." + std::string(familyName(kind)) + (part.empty() ? "" : "." + part));
}

// Indexes both m_kinds and the toggle names, so the enum has to number the kinds from 0 in the
// order small, medium, large.
std::size_t indexOf(WidgetKind kind) { return static_cast<std::size_t>(kind); }

// The design system's colour, in the appearance in force.
QString colour(const ColorResource& resource, const QColor& fallback) {
    // name() gives "#rrggbb", which a style sheet accepts and which leaves out the alpha. The
    // fallback serves when the resource yields no colour.
    return ResourceLookup::color(resource).value_or(fallback).name();
}

// A widget's face: rounded, on the primary background.
QWidget* card(QWidget* parent, WidgetKind kind) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(identifier(kind));
    frame->setFixedWidth(kWidgetWidth);
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("QFrame { background: %1; border-radius: 16px; } QLabel { color: %2; }")
                             .arg(colour(R::color::background_Primary(), Qt::white),
                                  colour(R::color::content_Primary_ZNT(), Qt::black)));
    return frame;
}

QString buttonStyle() {
    return QStringLiteral("QPushButton { text-align: left; padding: 8px 12px; border-radius: 10px; background: %1; "
                          "color: %2; border: none; } QPushButton:pressed { background: %3; }")
        .arg(colour(R::color::background_Ternary(), Qt::lightGray), colour(R::color::content_Primary_ZNT(), Qt::black),
             colour(R::color::background_Variant_500(), Qt::gray));
}

QLabel* heading(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    return label;
}

}  // namespace

// m_center is built from the member m_environment, not from the parameter, which has been moved
// from by then. That needs m_environment to be declared before m_center in the class.
WidgetsWindow::WidgetsWindow(WidgetsEnvironment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment)), m_center(m_environment.container) {
    setObjectName(QStringLiteral("quorva.widgets.window"));
    setWindowTitle(q(WidgetsStrings::text("title")));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(colour(R::color::background_Secondary(), Qt::white)));
    setPalette(background);
    setAutoFillBackground(true);
    // The four-argument arg replaces each marker wherever it stands, so %2 colours labels and
    // toggles alike and %3 is both the border and the checked background.
    setStyleSheet(QStringLiteral("QLabel { color: %2; } "
                                 "QPushButton[toggle=\"true\"] { padding: 6px 16px; border-radius: 14px; border: 1px solid %3; "
                                 "background: %1; color: %2; } "
                                 "QPushButton[toggle=\"true\"]:checked { background: %3; color: %4; }")
                      .arg(colour(R::color::background_Secondary(), Qt::white),
                           colour(R::color::content_Primary_ZNT(), Qt::black),
                           colour(R::color::background_Variant_500(), Qt::darkBlue),
                           colour(R::color::content_White(), Qt::white)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // Has to come before the first setShown, which dereferences the toggle of its kind; the note
    // and the widgets' column below are needed by then too.
    buildToggles(column);
    m_noWidget = new QLabel(q(WidgetsStrings::text("noWidget")), this);
    m_noWidget->setObjectName(QStringLiteral("quorva.widgets.empty"));
    m_noWidget->setWordWrap(true);
    column->addWidget(m_noWidget);
    m_widgetsColumn = new QVBoxLayout();
    m_widgetsColumn->setSpacing(12);
    column->addLayout(m_widgetsColumn);
    column->addStretch(1);

    for (const auto kind : ZNTWidgetCommon::kAllWidgetKinds) {
        // Takes the present counts as the baseline, so requests from before this run are not new:
        // a count of 7 here leaves reloads at 0 until 8 is read.
        kindView(kind).seenReloads = m_center.reloadCount(kindIdentifier(kind));
    }
    // The kinds the player left shown at the last run.
    std::set<WidgetKind> shown;
    // A failed read leaves the set empty, an identifier that maps to no kind is skipped, and a
    // duplicate collapses in the set.
    if (auto configurations = m_center.currentConfigurations(); configurations.isSuccess()) {
        for (const auto& kind : configurations.value()) {
            if (const auto known = ZNTWidgetCommon::widgetKindFromKindIdentifier(kind)) shown.insert(*known);
        }
    }
    // Goes through setShown alone, without storeShownKinds: the list has just been read, and
    // writing it back would lose the identifiers skipped above.
    for (const auto kind : shown) setShown(kind, true);
    m_noWidget->setVisible(shown.empty());

    if (const auto folder = m_center.folder()) {
        std::error_code error;
        // QFileSystemWatcher cannot watch a path that does not exist, so the folder is made first.
        std::filesystem::create_directories(*folder, error);
        m_watcher = new QFileSystemWatcher(this);
        m_watcher->addPath(QString::fromStdString(folder->string()));
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { takeReloadRequests(); });
    }
}

// The flag is cleared before the cancel, so a request callback that still arrives returns without
// touching the window.
WidgetsWindow::~WidgetsWindow() {
    *m_alive = false;
    if (m_topEventsTask) m_topEventsTask->cancel();
}

void WidgetsWindow::buildToggles(QVBoxLayout* column) {
    column->addWidget(heading(this, q(WidgetsStrings::text("addWidgets"))));
    auto* row = new QHBoxLayout();
    const std::array<std::string, 3> names{WidgetsStrings::text("kindSmall"), WidgetsStrings::text("kindMedium"),
                                           WidgetsStrings::text("kindLarge")};
    for (const auto kind : ZNTWidgetCommon::kAllWidgetKinds) {
        auto* toggle = new QPushButton(q(names[indexOf(kind)]), this);
        toggle->setObjectName(q("quorva.widgets.toggle." + std::string(familyName(kind))));
        toggle->setCheckable(true);
        // The window's style sheet selects on this dynamic property. It is set before the button
        // is first styled, since Qt does not restyle a widget when a property changes later.
        toggle->setProperty("toggle", true);
        // clicked is not emitted by setChecked, unlike toggled, so setShown can set the button
        // without coming back here.
        connect(toggle, &QPushButton::clicked, this, [this, kind](bool checked) {
            setShown(kind, checked);
            storeShownKinds();
        });
        kindView(kind).toggle = toggle;
        row->addWidget(toggle);
    }
    row->addStretch(1);
    column->addLayout(row);
}

WidgetsWindow::KindView& WidgetsWindow::kindView(WidgetKind kind) { return m_kinds[indexOf(kind)]; }
const WidgetsWindow::KindView& WidgetsWindow::kindView(WidgetKind kind) const { return m_kinds[indexOf(kind)]; }

std::uint64_t WidgetsWindow::reloads(WidgetKind kind) const { return kindView(kind).reloads; }

bool WidgetsWindow::isShown(WidgetKind kind) const { return kindView(kind).view != nullptr; }

// The existence of entry.view is the shown state, so no separate flag has to be kept in step with
// it. The toggle is set first, even when the view needs no change.
void WidgetsWindow::setShown(WidgetKind kind, bool shown) {
    auto& entry = kindView(kind);
    entry.toggle->setChecked(shown);
    // Asking for the present state ends here, with no second store read or request.
    if (shown == (entry.view != nullptr)) return;
    if (shown) {
        // The view exists when this returns, for the large kind too, because loadTopEvents redraws
        // before it sends its request. The loop below counts on that.
        rebuild(kind);
    } else {
        // Qt takes a deleted widget out of its parent and its layout, so the column needs no call
        // of its own.
        delete entry.view;
        entry.view = nullptr;
    }
    bool any = false;
    for (const auto& view : m_kinds) any = any || view.view != nullptr;
    m_noWidget->setVisible(!any);
}

// Reads the list from the views, so it has to run after setShown. The kinds are stored in the
// order of kAllWidgetKinds, whatever the order of the clicks.
void WidgetsWindow::storeShownKinds() {
    std::vector<std::string> kinds;
    for (const auto kind : ZNTWidgetCommon::kAllWidgetKinds) {
        if (isShown(kind)) kinds.push_back(kindIdentifier(kind));
    }
    (void)m_center.setCurrentConfigurations(kinds);
}

void WidgetsWindow::takeReloadRequests() {
    for (const auto kind : ZNTWidgetCommon::kAllWidgetKinds) {
        auto& entry = kindView(kind);
        const auto count = m_center.reloadCount(kindIdentifier(kind));
        // The folder can change for other reasons, so a kind without a higher count is left alone.
        if (count <= entry.seenReloads) continue;
        // With 3 seen and 5 read, reloads grows by 2 but the kind is rebuilt once, as one fresh
        // card answers both requests.
        entry.reloads += count - entry.seenReloads;
        // Recorded for hidden kinds too; they need no rebuild now, since turning one on reads its
        // data afresh.
        entry.seenReloads = count;
        if (entry.view) rebuild(kind);
    }
}

void WidgetsWindow::rebuild(WidgetKind kind) {
    if (kind == WidgetKind::largeTopEvents) {
        loadTopEvents();
        return;
    }
    // An unset function and an absent container are treated alike: m_counts keeps its last values
    // and the card is drawn from those.
    if (const auto container = m_environment.container ? m_environment.container() : std::nullopt) {
        m_counts = WidgetCounts::read(*container / std::string(kStoreFileName));
    }
    redraw(kind);
}

// The repository is made for each call, so this window holds no address from one load to the next.
std::string WidgetsWindow::topEventsUrl() const {
    const ZNTWidgetCommon::WidgetConfigRepository config(nullptr, m_environment.sharedDefaults,
                                                         m_environment.backendBaseUrl);
    return config.topEventsUrlString();
}

void WidgetsWindow::loadTopEvents() {
    if (m_topEventsTask) m_topEventsTask->cancel();
    m_topEvents = {};
    redraw(WidgetKind::largeTopEvents);
    const auto url = platform::Url::fromString(topEventsUrl());
    // The address comes from a shared file: it passes the app's rule again before any request.
    if (!url || !platform::TrustedUrlRule::admits(*url) || !m_environment.transport) {
        // An address that does not parse, one the rule turns down and an absent transport all end
        // in the same failed note, with nothing sent.
        m_topEvents.phase = TopEventsState::Phase::failed;
        redraw(WidgetKind::largeTopEvents);
        return;
    }
    platform::HttpRequest request;
    request.url = url->absoluteString();
    request.timeout = std::chrono::seconds(10);
    request.deadline = std::chrono::seconds(30);
    // The same constant that decode checks, so the two limits move together.
    request.maxBodySize = TopEventsFeed::kMaxBytes;
    m_topEventsTask = m_environment.transport->send(
        std::move(request), m_environment.mainQueue, [this, alive = m_alive](platform::HttpResult result) {
            // Tested before any member is touched: once the destructor has run, this points to a
            // window that is gone.
            if (!*alive) return;
            m_topEventsTask.reset();
            TopEventsState state;
            // Failure is the starting assumption, so a bad status or a body that decode refuses
            // needs no branch of its own.
            state.phase = TopEventsState::Phase::failed;
            // Statuses 200 to 399 go on to decode. A 304 with an empty body passes this test but
            // still ends as failed, because decode finds no JSON object in it.
            if (result.isSuccess() && result.value().statusCode >= 200 && result.value().statusCode < 400) {
                if (auto events = TopEventsFeed::decode(result.value().body); events.isSuccess()) {
                    state = {TopEventsState::Phase::loaded, std::move(events).value()};
                }
            } else if (result.isFailure() && result.error().code == platform::HttpErrorCode::cancelled) {
                // A cancelled request is not shown as an error; m_topEvents stays as it is.
                return;
            }
            m_topEvents = std::move(state);
            redraw(WidgetKind::largeTopEvents);
        });
}

// Draws the given content with redraw, not rebuild, which would read the store or send a request
// and so replace the values just set. Hidden kinds are skipped, because redraw would create their
// cards.
void WidgetsWindow::showContent(const WidgetCounts& counts, const TopEventsState& topEvents) {
    m_counts = counts;
    m_topEvents = topEvents;
    for (const auto kind : ZNTWidgetCommon::kAllWidgetKinds) {
        if (isShown(kind)) redraw(kind);
    }
}

void WidgetsWindow::redraw(WidgetKind kind) {
    auto& entry = kindView(kind);
    QWidget* replacement = kind == WidgetKind::smallQrCodes        ? makeSmall()
                           : kind == WidgetKind::mediumQuickAccess ? makeMedium()
                                                                   : makeLarge();
    // The old card goes before the new one is inserted, so the column does not hold two of a kind.
    // On the first showing the pointer is null and the delete does nothing.
    delete entry.view;
    entry.view = replacement;
    // Kept in kind order whatever the order they were turned on.
    int position = 0;
    // Hidden kinds have no item in the column, so only the shown ones before this kind count:
    // large goes to position 1 when medium is shown and small is not, and to 2 when both are.
    for (const auto other : ZNTWidgetCommon::kAllWidgetKinds) {
        if (other == kind) break;
        if (kindView(other).view) ++position;
    }
    m_widgetsColumn->insertWidget(position, replacement);
    replacement->show();
}

// Takes a function, not a finished link, so the text is built at the click from what the caller
// captured. Without openLink in the environment a click does nothing.
QAbstractButton* WidgetsWindow::linkButton(QWidget* parent, const QString& objectName, const QString& text,
                                           std::function<std::string()> link) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setStyleSheet(buttonStyle());
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [this, link = std::move(link)] {
        if (m_environment.openLink) m_environment.openLink(link());
    });
    return button;
}

QWidget* WidgetsWindow::makeSmall() {
    const auto kind = WidgetKind::smallQrCodes;
    auto* frame = card(this, kind);
    // Overrides the width that card has set: 340 / 2 gives a card of 170.
    frame->setFixedWidth(kWidgetWidth / 2);
    auto* column = new QVBoxLayout(frame);
    // Copied into the button's link, so that the link carries the number on the button even if
    // m_counts changes before this card is redrawn.
    const auto count = m_counts.codes;
    auto* button = linkButton(frame, identifier(kind, "codes"),
                              QString::number(count) + QLatin1Char('\n') + q(WidgetsStrings::text("codes")),
                              [kind, count] { return WidgetLinks::codes(kind, count); });
    // The style sheet from linkButton sets no font property, so the font given here is not
    // overridden by it.
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    button->setFont(font);
    button->setMinimumHeight(120);
    column->addWidget(button);
    return frame;
}

QWidget* WidgetsWindow::makeMedium() {
    const auto kind = WidgetKind::mediumQuickAccess;
    auto* frame = card(this, kind);
    auto* grid = new QGridLayout(frame);
    // One copy serves the labels and the links, which therefore agree for as long as this card
    // lives.
    const auto counts = m_counts;
    const auto counted = [](const std::string& label, std::int64_t count) {
        return q(label) + QLatin1Char('\n') + QString::number(count);
    };
    grid->addWidget(linkButton(frame, identifier(kind, "codes"), counted(WidgetsStrings::text("selections"), counts.codes),
                               [kind, counts] { return WidgetLinks::codes(kind, counts.codes); }),
                    0, 0);
    grid->addWidget(linkButton(frame, identifier(kind, "favorites"),
                               counted(WidgetsStrings::text("favorites"), counts.favorites),
                               [kind, counts] { return WidgetLinks::favorites(kind, counts.favorites); }),
                    0, 1);
    grid->addWidget(linkButton(frame, identifier(kind, "bets"), counted(WidgetsStrings::text("myBets"), counts.bets),
                               [kind, counts] { return WidgetLinks::bets(kind, counts.bets); }),
                    1, 0);
    grid->addWidget(linkButton(frame, identifier(kind, "home"), q(WidgetsStrings::text("home")),
                               [kind] { return WidgetLinks::home(kind); }),
                    1, 1);
    return frame;
}

QWidget* WidgetsWindow::makeLarge() {
    const auto kind = WidgetKind::largeTopEvents;
    auto* frame = card(this, kind);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(heading(frame, q(WidgetsStrings::text("topEvents"))));
    // Captures by reference, which is sound because it is called only within this method.
    const auto note = [&](const std::string& text) {
        auto* label = new QLabel(q(text), frame);
        label->setObjectName(identifier(kind, "note"));
        label->setWordWrap(true);
        column->addWidget(label);
    };
    switch (m_topEvents.phase) {
        case TopEventsState::Phase::loading: note(WidgetsStrings::text("topEventsLoading")); break;
        case TopEventsState::Phase::failed: note(WidgetsStrings::text("topEventsError")); break;
        case TopEventsState::Phase::loaded:
            // A loaded list may be empty, for instance when decode dropped each entry. It gets its
            // own note, apart from the failed one, and the loop below then adds nothing.
            if (m_topEvents.events.empty()) note(WidgetsStrings::text("topEventsEmpty"));
            for (const auto& event : m_topEvents.events) {
                // Converted to local time and shown without a year: a start of 0 reads 01/01 01:00
                // where the zone is one hour ahead of UTC.
                const QString when = QDateTime::fromSecsSinceEpoch(event.start).toString(QStringLiteral("dd/MM HH:mm"));
                const QString text = q(event.sport + " · " + event.competition) + QLatin1Char('\n') + q(event.name) +
                                     QStringLiteral("  ") + when;
                // The id is captured by value, because event refers into m_topEvents, whose list
                // can be replaced while the button still exists.
                column->addWidget(linkButton(frame, identifier(kind, "event." + std::to_string(event.id)), text,
                                             [kind, id = event.id] { return WidgetLinks::event(kind, id); }));
            }
            break;
    }
    // Stands after the switch, so the way to the home screen is there while loading and after a
    // failure too.
    column->addWidget(linkButton(frame, identifier(kind, "home"), q(WidgetsStrings::text("home")),
                                 [kind] { return WidgetLinks::home(kind); }));
    return frame;
}

}  // namespace quorva::widgets
