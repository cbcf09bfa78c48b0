/*
 * Lays out the area above the markets as three stacked parts: a validity row, an editorial text
 * and a chip bar. The constructor makes the containers and hides the optional parts; configure and
 * configureChipFilters then show those that have content. The editorial HTML is kept after
 * rendering, because its colour is part of the rendered text and has to be applied again when the
 * palette or style changes. Chip taps leave through didTouchChipFilter.
 */
#include "app/Feature/Match/OfferFeature/Presentation/MatchTableHeaderView.h"

#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/ChipFilter/ChipFilterContainerViewModel.h"
#include "app/Utils/DesignSystem/HtmlFormatter.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

// The edito label takes its container as parent, so m_editoContainer must stay declared before
// m_editoLabel in the class.
MatchTableHeaderView::MatchTableHeaderView(QWidget* parent)
    : QWidget(parent),
      m_endValidityLabel(new ZNTLabel(this)),
      m_combiBoostImageView(new QLabel(this)),
      m_editoContainer(new QWidget(this)),
      m_editoLabel(new ZNTLabel(m_editoContainer)),
      m_chipFilterContainer(new QWidget(this)) {
    setObjectName(QStringLiteral("vod.evidavozide.match.tableHeader"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 8);
    layout->setSpacing(8);

    auto* validityRow = new QHBoxLayout;
    validityRow->setContentsMargins(16, 0, 16, 0);
    m_endValidityLabel->setObjectName(QStringLiteral("vod.evidavozide.match.endValidity"));
    m_endValidityLabel->setTextStyle(ZNTTextStyle::m_12_medium_darkblue);
    m_combiBoostImageView->setObjectName(QStringLiteral("vod.evidavozide.match.combiBoost"));
    // Without the image the label stays empty, and the rest of the row still works.
    if (const auto picto = ResourceLookup::image(R::image::combiBoostPicto(), QSize(20, 20))) {
        m_combiBoostImageView->setPixmap(QPixmap::fromImage(*picto));
    }
    m_combiBoostImageView->hide();
    // The stretch of 1 gives the spare width to the text and keeps the picture at the right-hand
    // end.
    validityRow->addWidget(m_endValidityLabel, 1);
    validityRow->addWidget(m_combiBoostImageView);
    layout->addLayout(validityRow);

    auto* editoLayout = new QVBoxLayout(m_editoContainer);
    editoLayout->setContentsMargins(16, 0, 16, 0);
    m_editoLabel->setObjectName(QStringLiteral("vod.evidavozide.match.edito"));
    m_editoLabel->setWordWrap(true);
    m_editoLabel->setTextFormat(Qt::RichText);
    editoLayout->addWidget(m_editoLabel);
    m_editoContainer->hide();
    layout->addWidget(m_editoContainer);

    auto* chipLayout = new QVBoxLayout(m_chipFilterContainer);
    chipLayout->setContentsMargins(0, 0, 0, 0);
    m_chipFilterContainer->hide();
    layout->addWidget(m_chipFilterContainer);
    applyColors();
}

void MatchTableHeaderView::configure(const std::string& endValidityText, bool shouldDisplayCombiBoost,
                                     const std::optional<std::string>& edito) {
    m_endValidityLabel->setText(QString::fromStdString(endValidityText));
    m_combiBoostImageView->setVisible(shouldDisplayCombiBoost);
    // Kept even when the area ends up hidden; applyColors checks for both the text and a shown
    // container.
    m_edito = edito;
    const auto text = HtmlFormatter::attributedString(
        edito, ResourceLookup::color(R::color::content_Reverse1()));
    // Tests the rendered text rather than the HTML, so markup that yields nothing but spaces also
    // hides the area.
    if (text && !text->string().trimmed().isEmpty()) {
        m_editoLabel->setAttributedText(text);
        m_editoContainer->show();
    } else {
        m_editoContainer->hide();
    }
}

void MatchTableHeaderView::configureChipFilters(const std::vector<ChipFilterUIModel>& chips) {
    // The bar and its model are kept while hidden, so the next chips reuse them.
    if (chips.empty()) {
        m_chipFilterContainer->hide();
        return;
    }
    // The view and its model are created together, so a view implies a model. Updating the model
    // keeps the one widget and its tap callback instead of adding a second bar to the layout.
    if (m_chipFilterView) {
        m_chipFilterViewModel->setChipFilters(chips);
    } else {
        // The model is shared and may outlive this widget. QPointer turns null when the widget is
        // destroyed, so a late tap does nothing. didTouchChipFilter is read at the tap, so it can
        // be set after the bar is made.
        QPointer<MatchTableHeaderView> self(this);
        m_chipFilterViewModel = std::make_shared<ChipFilterContainerViewModel>(
            chips, std::nullopt, [self](const ChipFilterUIModel& chip) {
                if (self && self->didTouchChipFilter) self->didTouchChipFilter(chip);
            });
        m_chipFilterView = new ChipFilterContainerView(m_chipFilterViewModel, m_chipFilterContainer);
        m_chipFilterContainer->layout()->addWidget(m_chipFilterView);
    }
    m_chipFilterContainer->show();
}

// A layout none of whose shown parts wraps has no height for a width (-1): its size hint holds.
int MatchTableHeaderView::heightForWidth(int width) const {
    const int height = layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : -1;
    // Only a negative height falls back to the size hint; a layout height of 0 is returned as it
    // is.
    return height >= 0 ? height : sizeHint().height();
}

void MatchTableHeaderView::applyColors() {
    // Re-rendered with the edito's colour of the current appearance.
    if (m_edito && m_editoContainer->isVisibleTo(this)) {
        m_editoLabel->setAttributedText(
            HtmlFormatter::attributedString(m_edito, ResourceLookup::color(R::color::content_Reverse1())));
    }
}

void MatchTableHeaderView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // These events also arrive before configure has run, which applyColors tolerates.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) applyColors();
}

}  // namespace quorva
