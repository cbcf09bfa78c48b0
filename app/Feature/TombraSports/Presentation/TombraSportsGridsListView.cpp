/*
 * Lays out sections of grids in one vertical scroll area and reports the tapped grid. The
 * constructor builds the scroll area once and keeps the inner layout; showSections empties that
 * layout and fills it again at each call, so no row is carried over from one call to the next.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

TombraSportsGridsListView::TombraSportsGridsListView(QString identifierPrefix, Tap tap, QWidget* parent)
    : QWidget(parent), m_prefix(std::move(identifierPrefix)), m_tap(std::move(tap)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The list scrolls up and down only: its texts wrap to the width.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    TombraSportsGridColors::fill(content, R::color::background_Primary());
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(16, 12, 16, 12);
    m_list->setSpacing(8);
    // The scroll area takes ownership of the content, which was made without a parent. Qt wants
    // the content's layout in place before this call, or the content would not be visible.
    scroll->setWidget(content);
    layout->addWidget(scroll);
}

void TombraSportsGridsListView::showSections(const std::vector<Section>& sections) {
    while (QLayoutItem* item = m_list->takeAt(0)) {
        // Out of sight at once: a row waiting for its deletion must not be found or tapped.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands the item over to the caller, and deleting a layout item leaves its widget
        // alone, so both are disposed of separately. The closing stretch is an item without a
        // widget.
        delete item;
    }
    QWidget* content = m_list->parentWidget();
    const auto label = [&](const QString& identifier, ZNTTextStyle style, const std::string& text) {
        auto* made = new ZNTLabel(content);
        made->setObjectName(identifier);
        made->setTextStyle(style);
        made->setText(QString::fromStdString(text));
        made->setWordWrap(true);
        m_list->addWidget(made);
    };
    // all_of is true for an empty range, so a call without sections shows the empty text just as
    // one whose sections hold no grids.
    const bool empty = std::all_of(sections.begin(), sections.end(), [](const Section& s) { return s.grids.empty(); });
    if (empty) {
        label(m_prefix + QStringLiteral("empty"), ZNTTextStyle::m_14_semibold_darkblue,
              R::string::tombraSports::opengridsEmptyTitle());
    }
    for (const auto& section : sections) {
        if (section.grids.empty()) continue;
        if (!section.title.empty()) {
            label(m_prefix + QStringLiteral("list.section.header"), ZNTTextStyle::m_16_semibold_darkblue, section.title);
        }
        for (const auto& grid : section.grids) {
            // The row of every grid list; a cancelled grid's row shows its cancelled mark and takes no tap.
            auto* row = new TombraSportsOpenGridsTableViewCell(content);
            row->setObjectName(section.rowIdentifierPrefix + QString::fromStdString(grid.pictoAccessibilityIdSuffix));
            row->configure(grid);
            // The grid is captured by value, as the caller's sections may be gone when the tap
            // comes.
            connect(row, &QPushButton::clicked, this, [this, grid] {
                if (m_tap) m_tap(grid);
            });
            m_list->addWidget(row);
        }
    }
    // The stretch takes the spare height, so a short list stays at the top with its rows unspread.
    m_list->addStretch(1);
}

}  // namespace quorva
