/*
 * Lays out one match as a row and refills it from a model on each configure call. The constructor
 * creates all the parts once; configure stores the model, sets texts, shows or hides parts and
 * then fits the names to their room. Taps read the stored model when they happen, so a reused row
 * reports the match it currently shows. Name fitting also runs from an event filter, because the
 * names get their real width later, when the layout runs.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"

#include "app/Feature/TombraSports/Presentation/TombraSportGridEventStatus.h"
#include "app/Feature/TombraSports/Presentation/TombraSportGridOutcomeView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsLabelRightView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

namespace {

// Same order and count as m_outcomes, which indexes this table: first team, draw, second team.
const char* const kOutcomeIds[] = {"vod.evidavozide.tombragrid.cell.team1.outcome.button",
                                   "vod.evidavozide.tombragrid.cell.nul.outcome.button",
                                   "vod.evidavozide.tombragrid.cell.team2.outcome.button"};

ZNTLabel* label(QWidget* parent, const char* id, ZNTTextStyle style, Qt::Alignment alignment) {
    auto* made = new ZNTLabel(parent);
    made->setObjectName(QString::fromLatin1(id));
    made->setTextStyle(style);
    made->setTextAlignment(alignment);
    return made;
}

}  // namespace

TombraSportsGridDefaultTableViewCell::TombraSportsGridDefaultTableViewCell(QWidget* parent) : QWidget(parent) {
    // With the 2-point margins above and below, 31 points remain, the height of the statistics
    // button.
    setFixedHeight(35);
    auto* layout = new QHBoxLayout(this);
    // Clear of the window's edge on the right, as on the left.
    layout->setContentsMargins(kMargin, 2, kMargin, 2);
    layout->setSpacing(kSpacing);
    m_matchNumber = label(this, "vod.evidavozide.tombragrid.cell.matchno.label", ZNTTextStyle::m_12_semibold_darkblue80,
                          Qt::AlignCenter);
    m_matchNumber->setFixedWidth(kMatchNumberWidth);
    layout->addWidget(m_matchNumber);

    // Adds one opponent's column, name over handicap, and hands both labels back through the
    // pointer references. It appends to the row's layout, so the call for team 1 has to come
    // before the outcomes and the one for team 2 after them.
    const auto side = [this, layout](ZNTLabel*& name, ZNTLabel*& handicap, const char* nameId, const char* detailId,
                                     Qt::Alignment alignment) {
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        name = label(this, nameId, ZNTTextStyle::m_11_semibold_darkblue, alignment);
        handicap = label(this, detailId, ZNTTextStyle::m_10_medium_darkblue, alignment);
        // Neither name widens its side: both sides stay equal, the outcomes at their place.
        for (ZNTLabel* part : {name, handicap}) part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Lets eventFilter refit the text when the layout changes this label's width.
        name->installEventFilter(this);
        column->addWidget(name);
        column->addWidget(handicap);
        // Equal stretch on both sides splits the free width in half; outcomesLeft relies on that.
        layout->addLayout(column, 1);
    };
    side(m_team1, m_team1Handicap, "vod.evidavozide.tombragrid.cell.team1.label",
         "vod.evidavozide.tombragrid.cell.team1.detaillabel", Qt::AlignLeft | Qt::AlignVCenter);

    m_outcomesView = new QWidget(this);
    m_outcomesView->setFixedWidth(kOutcomesWidth);
    auto* outcomes = new QHBoxLayout(m_outcomesView);
    outcomes->setContentsMargins(0, 0, 0, 0);
    outcomes->setSpacing(8);
    for (std::size_t i = 0; i < m_outcomes.size(); ++i) {
        auto* button = new TombraSportGridOutcomeView(m_outcomesView);
        button->setObjectName(QString::fromLatin1(kOutcomeIds[i]));
        outcomes->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            // The button shows the new state only once the redrawn row comes back.
            const bool wasSelected = button->outcome().isSelected;
            button->setChecked(wasSelected);
            // The owner gets the state before the tap: true means the player tapped an outcome
            // already picked. The row changes no pick itself.
            if (m_onOutcome) m_onOutcome(m_model.eventId, m_model.betId, button->outcome().text, wasSelected);
        });
        m_outcomes[i] = button;
    }
    // The outcomes and the status badge are neighbours in the layout, and configure shows one and
    // hides the other; a hidden widget takes no room.
    layout->addWidget(m_outcomesView);
    m_status = new TombraSportGridEventStatus(this);
    layout->addWidget(m_status);

    side(m_team2, m_team2Handicap, "vod.evidavozide.tombragrid.cell.team2.label",
         "vod.evidavozide.tombragrid.cell.team2.detaillabel", Qt::AlignRight | Qt::AlignVCenter);

    // The right-hand slot keeps its width with or without an element, so the outcomes of every
    // row stand in one column.
    auto* right = new QWidget(this);
    right->setFixedWidth(kRightElementWidth);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_statsButton = new QToolButton(right);
    m_statsButton->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.cell.betradar.button"));
    m_statsButton->setAccessibleName(QString::fromStdString(R::string::statsWidget::stats()));
    m_statsButton->setIcon(ResourceLookup::icon(ImageResource{&R::hostingBundle(), "TombraSports/grid/stats"}, QSize(22, 22)));
    m_statsButton->setIconSize(QSize(22, 22));
    m_statsButton->setAutoRaise(true);
    m_statsButton->setFixedSize(32, 31);
    connect(m_statsButton, &QToolButton::clicked, this, [this] {
        if (m_onStats) m_onStats(m_model.eventId, m_model.gridType);
    });
    rightLayout->addWidget(m_statsButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_rightView = new TombraSportsLabelRightView(right);
    rightLayout->addWidget(m_rightView);
    layout->addWidget(right);
}

// Repeats the layout's arithmetic without needing a row. The fixed parts are 16 + 18 + 100 + 52 +
// 24 = 210, the 24 being four gaps between five items. At width 390 each side gets (390 - 210) / 2
// = 90, and the outcomes start at 8 + 18 + 6 + 90 + 6 = 128. Below 210 the sides count as 0 and
// the answer stays 38. A change to the row's margins, spacing or items has to be made here too.
int TombraSportsGridDefaultTableViewCell::outcomesLeft(int width) {
    const int fixed = 2 * kMargin + kMatchNumberWidth + kOutcomesWidth + kRightElementWidth + 4 * kSpacing;
    return kMargin + kMatchNumberWidth + kSpacing + std::max(0, width - fixed) / 2 + kSpacing;
}

void TombraSportsGridDefaultTableViewCell::configure(const TombraSportsEventUIModel& model) {
    // Stored whole because the tap handlers take the event, bet and grid type from it.
    m_model = model;
    const auto& one = model.opponentDetails.opponentOne;
    const auto& two = model.opponentDetails.opponentTwo;
    // A first opponent without a position is match 1.
    m_matchNumber->setText(QString::number(one.position.value_or(1)));
    m_team1->setText(QString::fromStdString(one.name));
    m_team2->setText(QString::fromStdString(two.name));
    // A missing handicap hides its label and also clears the text, so nothing remains from the
    // previous match in a reused row.
    const auto handicap = [](ZNTLabel* target, const std::optional<std::string>& text) {
        target->setVisible(text.has_value());
        target->setText(text ? std::optional(QString::fromStdString(*text)) : std::nullopt);
    };
    handicap(m_team1Handicap, one.handicapText());
    handicap(m_team2Handicap, two.handicapText());

    // Null unless the match is canceled; the pointer both chooses between outcomes and badge and
    // carries the badge's style.
    const auto* canceled = model.status.canceledStatus();
    m_outcomesView->setVisible(!canceled);
    m_status->setVisible(canceled != nullptr);
    if (canceled) m_status->configure(canceled->style);
    // A match offering fewer than three outcomes shows only the selectors it has.
    for (std::size_t i = 0; i < m_outcomes.size(); ++i) {
        const bool present = i < model.outcomes.size();
        m_outcomes[i]->setVisible(present);
        if (present) m_outcomes[i]->configure(model.outcomes[i]);
    }
    updateRightElement(model.rightElement);
    // Comes after the new names are set, since a name of another length may not change its label's
    // width and so would bring no Resize event.
    fitNames();
}

bool TombraSportsGridDefaultTableViewCell::eventFilter(QObject* watched, QEvent* event) {
    // A name's side is sized by the row's layout after the row itself.
    if ((watched == m_team1 || watched == m_team2) && event->type() == QEvent::Resize) fitNames();
    // The event is only observed here: the base class lets it go on to the label.
    return QWidget::eventFilter(watched, event);
}

// Starts from the full-size face on each pass, not from the label's current font, so a name shrunk
// earlier grows back when it gets more room or a shorter text.
void TombraSportsGridDefaultTableViewCell::fitNames() {
    // The style's face when it is there, else the one the label was given.
    const auto styleFont = ResourceLookup::fontAndColor(ZNTTextStyle::m_11_semibold_darkblue).first;
    for (ZNTLabel* name : {m_team1, m_team2}) {
        QFont face = styleFont.value_or(m_nameFont ? *m_nameFont : name->font());
        // Kept from the first pass, before any shrinking. Reading the label's font later could
        // return a reduced one, and the reductions would add up.
        if (!m_nameFont) m_nameFont = face;
        const QString text = name->text().value_or(QString());
        const int room = name->contentsRect().width();
        const int wanted = QFontMetrics(face).horizontalAdvance(text);
        // A label without width yet is left at full size; the Resize event brings it back here.
        if (room > 0 && wanted > room) {
            // Smaller step by step, down to half the size, never below.
            const double full = face.pixelSize() > 0 ? face.pixelSize() : face.pointSizeF();
            // The first guess scales by the ratio of room to text. With a face of 11 pixels, 80 of
            // room and 100 wanted, it starts at 8.8, which is set as 8 pixels; if that is still
            // too wide, 8.3 gives 8 again and 7.8 gives 7. When the ratio is under one half, the
            // loop starts at half the size and makes a single pass.
            for (double size = full * std::max(0.5, static_cast<double>(room) / wanted); size >= full / 2; size -= 0.5) {
                if (face.pixelSize() > 0) {
                    face.setPixelSize(std::max(1, static_cast<int>(size)));
                } else {
                    face.setPointSizeF(size);
                }
                if (QFontMetrics(face).horizontalAdvance(text) <= room) break;
            }
        }
        // Setting a font can trigger a new layout and a Resize, which leads back here; skipping an
        // equal font keeps that from repeating.
        if (name->font() != face) name->setFont(face);
    }
}

void TombraSportsGridDefaultTableViewCell::updateRightElement(const std::optional<RightElementUIModel>& element) {
    using TombraSportsGridColors::color;
    // The statistics button and the right-hand view share one slot. The element holds one
    // alternative at a time, so they are never both shown, and with no element both are hidden.
    m_statsButton->setVisible(element && std::holds_alternative<RightElementUIModel::Stats>(element->value));
    const auto* text = element ? std::get_if<RightElementUIModel::RightLabel>(&element->value) : nullptr;
    const bool live = element && std::holds_alternative<RightElementUIModel::Live>(element->value);
    // An empty text leaves no tag beside the match.
    m_rightView->setVisible((text && !text->text.empty()) || live);
    if (live) {
        m_rightView->showLive();
    } else if (text) {
        // Also runs for an empty text, which replaces the old content while the view stays hidden.
        m_rightView->configure(QString::fromStdString(text->text));
    }
    // The style sheet needs the colour as text, and name() gives it as #rrggbb. It is looked up
    // anew on each configure call.
    m_statsButton->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; }")
                                     .arg(color(R::color::content_Primary_ZNT()).name()));
}

}  // namespace quorva
