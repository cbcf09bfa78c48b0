/*
 * Lays out the struck odds and the outcome button in one row and passes the button's clicks on.
 * The line through the odds is painted by a label subclass local to this code, over the text the
 * base class draws. configure fills both widgets and stores the id and the tracking data; a click
 * then hands that id to the delegate together with the cell, from which the tracking data can be
 * read.
 */
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferFooterTableViewCell.h"

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOutcome.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace quorva {

namespace {

// The odds before the boost, crossed out in the error colour (the text keeps its own colour).
class StruckOddsLabel final : public ZNTLabel {
public:
    using ZNTLabel::ZNTLabel;

protected:
    // The base class paints first so that the line lies over the text.
    void paintEvent(QPaintEvent* event) override {
        ZNTLabel::paintEvent(event);
        const auto shown = text();
        const auto color = ResourceLookup::color(R::color::content_Error());
        // Without its colour the text stays as it is.
        if (!shown || shown->isEmpty() || !color) return;
        const QFontMetrics metrics(font());
        // Text wider than the label gets a line no longer than the contents area.
        const int width = std::min(metrics.horizontalAdvance(*shown), contentsRect().width());
        // The line must cover the text and not the whole label. In a left-to-right layout with 64
        // px of contents and 40 px of right-aligned text, the box runs from 24 to 63;
        // QRect::right() is the last pixel inside, hence the + 1 when drawing.
        const QRect box = QStyle::alignedRect(layoutDirection(), alignment(), QSize(width, metrics.height()), contentsRect());
        QPainter painter(this);
        painter.setPen(QPen(*color, 1.5));
        const double y = box.center().y() + 0.5;
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right() + 1, y));
    }
};

}  // namespace

BoostedOddsOfferFooterTableViewCell::BoostedOddsOfferFooterTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_outcomeView(new BoostedOddsOutcome(contentView())),
      m_oddsLabel(new StruckOddsLabel(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 6, 16, 10);
    layout->setSpacing(12);
    m_oddsLabel->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.footer.oddsbefore"));
    m_oddsLabel->setTextStyle(ZNTTextStyle::f_14_cotes_darkblue);
    m_oddsLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buttons of all footers line up, whatever the odds before.
    m_oddsLabel->setMinimumWidth(64);
    layout->addWidget(m_oddsLabel, 0, Qt::AlignVCenter);
    m_outcomeView->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.footer.outcome"));
    // The bonus text is a sentence: the button takes the rest of the row.
    layout->addWidget(m_outcomeView, 1);
    // With this as the context object, Qt drops the connection when the cell is destroyed.
    connect(m_outcomeView, &QAbstractButton::clicked, this, [this] { onTouchUpInside(); });
}

void BoostedOddsOfferFooterTableViewCell::configure(const BoostedOddsOfferFooterUIModel& model) {
    m_marketBonusId = model.marketBonusId;
    m_oddsLabel->setText(std::optional<QString>(QString::fromStdString(model.coteBefore)));
    m_outcomeView->configure(QString::fromStdString(model.coteAfter), QString::fromStdString(model.bonusPercent), 0, true,
                             model.isSelected);
    m_trackingData = model.trackingData;
    setObjectName(QStringLiteral("vod.evidavozides.boostedodds.footer_%1").arg(model.sportId));
}

// Without an id, as before the first configure, or without a delegate the click has no effect. The
// button's selected state is not touched here; it comes with the next configure.
void BoostedOddsOfferFooterTableViewCell::onTouchUpInside() {
    if (m_marketBonusId && delegate) delegate->didTapOutcome(*this, *m_marketBonusId);
}

}  // namespace quorva
