/*
 * Shows the filter as rows of check boxes and edits a private copy of it. A tap on a box or on
 * reset replaces m_filters with the result of a filter rule, then asks the presenter to load it;
 * the presenter answers through display, which stores the new state and rebuilds the rows. Folding
 * a section skips the presenter and only redraws. The filter has to be set before the screen
 * appears, since viewWillAppear loads it, and closing passes the edited copy to the presenter.
 */
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersViewController.h"

#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersSelectableRow.h"
#include "app/Feature/SportsOffer/Presentation/CompetitionView.h"
#include "app/Feature/SportsOffer/Presentation/SportHeadertableViewCell.h"
#include "app/Utils/Buttons/FlatFilterButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/CloseBar/CloseBar.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/SwipeDownDismissal.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

namespace {

constexpr int kRowHeight = 48;

QIcon checkBoxIcon(bool isChecked) {
    const auto image = ResourceLookup::image(
        isChecked ? R::image::tombraSportsFiltersCheckboxOn() : R::image::tombraSportsFiltersCheckboxOff(), QSize(24, 24));
    // Without an image the box gets an empty icon, but it can still be clicked.
    return image ? QIcon(QPixmap::fromImage(*image)) : QIcon();
}

}  // namespace

OpenBetsFiltersViewController::OpenBetsFiltersViewController() {
    navigationItem().setTitle(R::string::openBets::openBetsCompetitionsFilterTitle());
}

OpenBetsFiltersViewController::~OpenBetsFiltersViewController() {
    // The presenter is shared and may outlive the screen; it holds a plain pointer to it, which
    // must not be left dangling.
    if (m_presenter) m_presenter->setView(nullptr);
}

void OpenBetsFiltersViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.openbets.filters"));
    auto* layout = new QVBoxLayout(root);
    // The close bar is installed on the root and is not an item of this layout, so the bottom
    // margin keeps the list from running under it.
    layout->setContentsMargins(0, 0, 0, CloseBar::kInstalledHeight);
    layout->setSpacing(0);

    auto* header = new QWidget(root);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 12, 16, 12);
    m_resetButton = new FlatFilterButton(header);
    m_resetButton->setObjectName(kResetButtonName);
    m_resetButton->configure(QString::fromStdString(R::string::openBets::openBetsCompetitionsFilterReset()),
                             ResourceLookup::image(R::image::update(), QSize(16, 16)));
    connect(m_resetButton, &QAbstractButton::clicked, this, [this] { resetFilters(); });
    headerLayout->addWidget(m_resetButton, 0, Qt::AlignLeft);
    headerLayout->addStretch(1);
    layout->addWidget(header);
    // A drag down from the top of the sheet closes it like the bar.
    new platform::ui::SwipeDownDismissal(*header, [this] { close(); });

    auto* scroll = new QScrollArea(root);
    scroll->setObjectName(QStringLiteral("vod.evidavozide.openbets.filters.list"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_rows = new QWidget;
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    scroll->setWidget(m_rows);
    // Kept because the viewport is coloured separately from the root view in applyBackground.
    m_viewport = scroll->viewport();
    layout->addWidget(scroll, 1);
    new platform::ui::SwipeDownDismissal(*scroll->viewport(), [this] { close(); });

    m_closeBar = new CloseBar(root);
    m_closeBar->install(root);
    platform::ui::setAccessibilityIdentifier(m_closeBar, kCloseButtonName);
    connect(m_closeBar, &QAbstractButton::clicked, this, [this] { close(); });
    // Comes after the scroll area is built: earlier, m_viewport and m_rows would still be null and
    // would be skipped.
    applyBackground();
}

void OpenBetsFiltersViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    applyBackground();
}

void OpenBetsFiltersViewController::applyBackground() {
    const QColor background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white));
    // The viewport is null until viewDidLoad has made it, hence the check on each widget.
    for (QWidget* widget : {view(), m_viewport.data()}) {
        if (!widget) continue;
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    // QScrollArea::setWidget switches auto-fill on for its widget; with it off again, the
    // viewport's colour shows between and behind the rows.
    if (m_rows) m_rows->setAutoFillBackground(false);
}

void OpenBetsFiltersViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // viewDidDisappear detached the view, and loadFilters returns at once without one, so it is
    // attached again before loading. On the first appearance the expanded ids are still unset and
    // every section opens; later appearances keep the user's folds.
    m_presenter->setView(this);
    m_presenter->loadFilters(m_filters, m_expandedSportSectionsIds);
}

void OpenBetsFiltersViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->setView(nullptr);
}

// The state is stored before rebuildRows, which reads only the members. When the call comes from
// loadFilters, `filters` refers to m_filters itself, while the expanded ids are the presenter's
// own copy.
void OpenBetsFiltersViewController::display(const std::vector<OpenBetsFiltersSection>& sections,
                                            const std::vector<std::int64_t>& expandedSportSectionsIds,
                                            const SportsCompetitionsFilters& filters) {
    m_expandedSportSectionsIds = expandedSportSectionsIds;
    m_filters = filters;
    m_sections = sections;
    rebuildRows();
}

// The picture is chosen once, from isChecked. A click toggles the button's checked state but not
// its icon; the new picture comes with the rebuild that follows the filter change.
QAbstractButton* OpenBetsFiltersViewController::makeCheckBox(const QString& name, bool isChecked, QWidget* parent) {
    auto* box = new QToolButton(parent);
    box->setObjectName(name);
    box->setAutoRaise(true);
    box->setCheckable(true);
    box->setChecked(isChecked);
    box->setIconSize(QSize(24, 24));
    // The box's picture tells its state: no pressed frame behind it.
    box->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    box->setIcon(checkBoxIcon(isChecked));
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

void OpenBetsFiltersViewController::rebuildRows() {
    // Before the view has loaded there is no layout: display has then stored its data, but no rows
    // are made until a later load.
    if (!m_rowsLayout) return;
    while (auto* item = m_rowsLayout->takeAt(0)) {
        // A rebuild usually starts inside a click on a box in one of these rows, so the widgets
        // are deleted later: deleting them here would destroy the sender during its own signal.
        // takeAt gives up ownership of the item, so that is deleted by hand; the closing stretch
        // is an item without a widget.
        if (auto* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    for (const auto& section : m_sections) {
        const auto sportId = section.header.sportId;
        // Expansion is read from the ids and not from section.header, because a fold changes the
        // ids alone and leaves m_sections as the presenter built it. The header model is a
        // corrected copy for the same reason.
        const bool isExpanded = m_expandedSportSectionsIds &&
                                std::find(m_expandedSportSectionsIds->begin(), m_expandedSportSectionsIds->end(),
                                          sportId) != m_expandedSportSectionsIds->end();
        auto* header = new SportHeadertableViewCell(m_rows);
        auto headerModel = section.header;
        headerModel.expandState = isExpanded ? ExpandState::expanded : ExpandState::collapsed;
        header->configure(headerModel);
        header->identifier = sportId;
        header->delegate = this;
        header->setObjectName(QStringLiteral("vod.evidavozide.openbets.filters.sport_%1").arg(sportId));
        m_rowsLayout->addWidget(header);
        if (!isExpanded) continue;

        auto* all = new OpenBetsFiltersSelectableRow(m_rows);
        all->setFixedHeight(kRowHeight);
        auto* allLayout = new QHBoxLayout(all);
        allLayout->setContentsMargins(16, 0, 16, 0);
        auto* title = new ZNTLabel(all);
        title->setObjectName(QStringLiteral("vod.evidavozide.openbets.filters.allCompetitions.label_%1").arg(sportId));
        title->setTextStyle(ZNTTextStyle::m_14_bold_darkblue);
        title->setText(QString::fromStdString(R::string::openBets::openBetsCompetitionsFilterAll()));
        auto* allBox = makeCheckBox(
            QStringLiteral("vod.evidavozide.openbets.filters.allCompetitions.checkbox_%1").arg(sportId),
            section.allCompetitions.isSelected, all);
        // The handler takes the sport id by value, because m_sections is replaced by the very load
        // it starts.
        connect(allBox, &QAbstractButton::clicked, this, [this, sportId] {
            m_filters = toggleAllCompetitions(m_filters, sportId);
            if (m_presenter) m_presenter->loadFilters(m_filters, m_expandedSportSectionsIds);
        });
        all->setCheckBox(allBox);
        allLayout->addWidget(title, 1);
        allLayout->addWidget(allBox);
        m_rowsLayout->addWidget(all);

        for (const auto& competition : section.competitions) {
            auto* row = new OpenBetsFiltersSelectableRow(m_rows);
            row->setFixedHeight(kRowHeight);
            auto* rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(16, 0, 16, 0);
            auto* view = new CompetitionView(row);
            view->configure(competition.competitionName, competition.competitionFlag, competition.competitionId,
                            competition.sportId, competition.displaySportIcon);
            // Lets clicks on the name and flag fall through to the row, which passes a tap to the
            // check box; otherwise the view could take them first.
            view->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* box = makeCheckBox(QStringLiteral("vod.evidavozide.openbets.filters.competition.checkbox_%1_%2")
                                         .arg(QString::fromStdString(competitionIdText(competition.competitionId)))
                                         .arg(competition.sportId),
                                     competition.isSelected, row);
            // The state at build time decides between selecting and deselecting, which holds
            // because each load replaces the row and its handler. Selecting passes the id of the
            // section's sport, not the competition's own, and these differ among the favourites;
            // deselecting needs only the competition id.
            connect(box, &QAbstractButton::clicked, this,
                    [this, id = competition.competitionId, sportId, selected = competition.isSelected] {
                        m_filters = selected ? deselectCompetition(m_filters, id) : selectCompetition(m_filters, id, sportId);
                        if (m_presenter) m_presenter->loadFilters(m_filters, m_expandedSportSectionsIds);
                    });
            row->setCheckBox(box);
            rowLayout->addWidget(view, 1);
            rowLayout->addWidget(box);
            m_rowsLayout->addWidget(row);
        }
    }
    // Takes up the spare height so that a short list stays at the top instead of spreading over
    // the viewport.
    m_rowsLayout->addStretch(1);
}

// Folding is a matter of this screen only: it edits the ids and redraws from the stored sections,
// leaving the filter alone. With {0, 100}, a tap on 100 leaves {0}, and a second tap appends 100
// again. Before the first display there are no ids and the tap is ignored.
void OpenBetsFiltersViewController::didTapExpandOrCollapse(std::int64_t identifier) {
    if (!m_expandedSportSectionsIds) return;
    auto& ids = *m_expandedSportSectionsIds;
    if (std::find(ids.begin(), ids.end(), identifier) != ids.end()) {
        ids.erase(std::remove(ids.begin(), ids.end(), identifier), ids.end());
    } else {
        ids.push_back(identifier);
    }
    rebuildRows();
}

void OpenBetsFiltersViewController::resetFilters() {
    if (!m_presenter) return;
    m_presenter->didTapReset();
    // The namespace is needed: inside the class the plain name finds the member function, which
    // takes no argument. The expanded ids are passed on as they are, so a reset does not unfold
    // anything.
    m_filters = quorva::resetFilters(m_filters);
    m_presenter->loadFilters(m_filters, m_expandedSportSectionsIds);
}

void OpenBetsFiltersViewController::close() {
    // Only reports the filter; leaving the screen is up to the coordinator the presenter calls.
    if (m_presenter) m_presenter->close(m_filters);
}

}  // namespace quorva
