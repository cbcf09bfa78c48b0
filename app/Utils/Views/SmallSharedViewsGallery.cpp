// Gallery entry: the hairline dividers, the new-content dot and the ticket card.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Views/DividerLine.h"
#include "app/Utils/Views/NewBadgeIconView.h"
#include "app/Utils/Views/TicketBackgroundView.h"

#include <QtWidgets/QBoxLayout>

namespace quorva::gallery {
namespace {

// Adds one row per kind of view, in fixed sizes; the state argument is unused, as only "all" is
// registered.
QWidget* smallViews(const std::string&) {
    auto* page = new GalleryPage("Petites vues partagées");
    page->addRow("DividerLine", fixed(new DividerLine, 220, 1));
    auto* vertical = new DividerLine;
    vertical->setVertical(true);
    page->addRow("DividerLine verticale", fixed(vertical, 1, 32));
    auto* dots = new QWidget;
    dots->setFixedSize(60, 16);
    // The dots are not kept in a variable: their parent owns them and they place themselves by
    // their frame, without a layout. Their radii are 4 and 6, half their widths, so both are
    // circles.
    new NewBadgeIconView(QRect(2, 2, 8, 8), dots);
    new NewBadgeIconView(QRect(24, 0, 12, 12), dots);
    page->addRow("NewBadgeIconView", dots);
    // The card keeps its caps whatever its size: a short and a tall ticket.
    auto* tickets = new QWidget;
    tickets->setFixedSize(300, 200);
    auto* layout = new QHBoxLayout(tickets);
    // The cards fill the row exactly: 8 + 120 + 24 + 140 = 292, leaving the right margin of 8. In
    // height, 8 + 176 = 184 stays above the bottom margin, which starts at 188.
    layout->setContentsMargins(8, 8, 8, 12);
    layout->setSpacing(24);
    // The caps take 10 at the top and 70 at the bottom, so the stretched middle is 30 high here
    // and 96 in the tall ticket.
    auto* shortTicket = new TicketBackgroundView;
    shortTicket->setFixedSize(120, 110);
    auto* tallTicket = new TicketBackgroundView;
    tallTicket->setFixedSize(140, 176);
    layout->addWidget(shortTicket, 0, Qt::AlignTop);
    layout->addWidget(tallTicket, 0, Qt::AlignTop);
    layout->addStretch(1);
    page->addRow("TicketBackgroundView", tickets);
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "SmallSharedViews", {"all"}, smallViews, 480}};

}  // namespace
}  // namespace quorva::gallery
