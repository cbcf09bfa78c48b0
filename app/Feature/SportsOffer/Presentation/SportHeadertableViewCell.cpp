/*
 * Builds one tappable header row and keeps its chevron in step with its expand state. configure()
 * copies the model's state, texts and sport id into the widgets. A left click released inside the
 * row flips the local state, redraws the chevron and then tells the delegate, which owns the real
 * list of open sections. Colours and the chevron image are made again on a style change, as
 * neither follows the look by itself.
 */
#include "app/Feature/SportsOffer/Presentation/SportHeadertableViewCell.h"

#include "app/Feature/SportsOffer/Presentation/SportHeadertableViewCellDelegate.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/ZNTImages.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QTransform>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

SportHeadertableViewCell::SportHeadertableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_sportImage(new QLabel(contentView())),
      m_sportLabel(new ZNTLabel(contentView())),
      m_chevronImage(new QLabel(contentView())),
      m_layout(new QVBoxLayout(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    m_sportImage->setFixedSize(kIconSide, kIconSide);
    m_chevronImage->setFixedSize(16, 16);
    m_chevronImage->setAlignment(Qt::AlignCenter);
    m_sportLabel->setTextStyle(ZNTTextStyle::m_16_bold_darkblue);
    row->addWidget(m_sportImage);
    row->addWidget(m_sportLabel, 1);
    row->addWidget(m_chevronImage);
    m_layout->setContentsMargins(0, 0, 0, 1);
    m_layout->setSpacing(0);
    // The card gets its name before it is styled, because changeEvent() finds it by that name and
    // the style sheet selects it by the same one.
    auto* card = new QWidget(contentView());
    card->setObjectName("sportHeaderCard");
    card->setLayout(row);
    m_layout->addWidget(card);
    card->setAttribute(Qt::WA_StyledBackground);
    // A null event stands for the first styling: the base class is skipped and so is the chevron,
    // which the next line draws.
    changeEvent(nullptr);
    updateChevron();
}

void SportHeadertableViewCell::changeEvent(QEvent* event) {
    if (event) platform::ui::TableViewCell::changeEvent(event);
    // Other changes, such as a font or enabled change, stop here, so the colours are looked up
    // again on style changes alone.
    if (event && event->type() != QEvent::StyleChange) return;
    const auto card = ResourceLookup::color(R::color::background_Secondary()).value_or(QColor(Qt::white));
    if (auto* view = contentView()->findChild<QWidget*>("sportHeaderCard")) {
        view->setStyleSheet(QStringLiteral("#sportHeaderCard { background: %1; }").arg(card.name()));
    }
    if (event) updateChevron();
}

void SportHeadertableViewCell::setBottomSpacing(int spacing) { m_layout->setContentsMargins(0, 0, 0, spacing); }

int SportHeadertableViewCell::bottomSpacing() const { return m_layout->contentsMargins().bottom(); }

void SportHeadertableViewCell::configure(const SportSectionHeaderUIModel& header) {
    isExpanded = header.expandState;
    updateChevron();
    const auto icon = ZNTDesignSystem::ZNTImages::sportIcon(header.sportId, QSize(kIconSide, kIconSide));
    // A sport without a pictogram of its own falls back to the all-sports one, and to an empty
    // pixmap if that is missing too.
    const auto image = icon ? icon : ZNTDesignSystem::ZNTImages::allSportsIcon(QSize(kIconSide, kIconSide));
    m_sportImage->setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
    m_sportLabel->setText(QString::fromStdString(header.sport));
    identifier = header.sportId;
    m_sportLabel->setObjectName(QString::fromStdString("vod.evidavozide.sports.filter_" + header.sport));
    m_sportImage->setObjectName(QStringLiteral("vod.evidavozide.sports.picto_%1").arg(header.sportId));
}

void SportHeadertableViewCell::updateChevron() {
    // With a hidden state nothing is redrawn, and the image and object name stay as they were.
    if (isExpanded == ExpandState::hidden) return;
    const bool expanded = isExpanded == ExpandState::expanded;
    // The chevron points up when open; a collapsed section turns it by a half turn.
    const auto chevron = ResourceLookup::image(R::image::navigationHorizontalChevron(), QSize(8, 14));
    QTransform rotation;
    // The 8 by 14 image becomes 14 by 8 after either quarter turn, which still fits the 16 by 16
    // label.
    rotation.rotate(expanded ? -90 : 90);
    m_chevronImage->setPixmap(chevron ? QPixmap::fromImage(chevron->transformed(rotation, Qt::SmoothTransformation))
                                      : QPixmap());
    m_chevronImage->setObjectName(expanded ? "vod.evidavozides.sports.filter.chevronExpanded"
                                           : "vod.evidavozides.sports.filter.chevronNotExpanded");
}

void SportHeadertableViewCell::onTouchUpInsideExpandOrCollapse() {
    if (isExpanded != ExpandState::hidden) {
        isExpanded = isExpanded == ExpandState::expanded ? ExpandState::collapsed : ExpandState::expanded;
    }
    if (!identifier) return;
    // Redrawn before the delegate is told, since that call may rebuild the rows and configure this
    // very cell again.
    updateChevron();
    if (delegate) delegate->didTapExpandOrCollapse(*identifier);
}

// Accepting the press makes this row receive the matching release instead of passing the click to
// its parent.
void SportHeadertableViewCell::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SportHeadertableViewCell::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the row cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        onTouchUpInsideExpandOrCollapse();
    }
}

}  // namespace quorva
