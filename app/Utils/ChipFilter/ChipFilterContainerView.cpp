#include "app/Utils/ChipFilter/ChipFilterContainerView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

#include <QtCore/QEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace quorva {

ChipFilterContainerView::ChipFilterContainerView(std::shared_ptr<ChipFilterContainerViewModel> viewModel, QWidget* parent)
    : QScrollArea(parent), m_viewModel(std::move(viewModel)), m_content(new QWidget), m_layout(new QHBoxLayout(m_content)) {
    setObjectName("vod.evidavozide.chipFilter.collection");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyBackground();
    m_layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_layout->setSpacing(kSpacing);
    m_layout->addStretch(1);
    setWidget(m_content);
    m_viewModel->attachView(this);
}

void ChipFilterContainerView::applyBackground() {
    const QColor background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white));
    for (QWidget* surface : {static_cast<QWidget*>(this), viewport(), m_content}) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, background);
        surface->setPalette(palette);
        surface->setAutoFillBackground(true);
    }
}

void ChipFilterContainerView::changeEvent(QEvent* event) {
    QScrollArea::changeEvent(event);
    // A named colour: an appearance change takes it again.
    if (event->type() == QEvent::StyleChange) {
        applyBackground();
    }
}

ChipFilterContainerView::~ChipFilterContainerView() {
    m_viewModel->detachView(this);
}

void ChipFilterContainerView::showChipFilters(const std::vector<ChipFilterUIModel>& chipFilters) {
    // The tapped chip may be the one being replaced: it is still inside its own event handler.
    for (ChipFilterView* chip : m_chipViews) {
        m_layout->removeWidget(chip);
        chip->hide();
        chip->deleteLater();
    }
    m_chipViews.clear();
    for (const ChipFilterUIModel& filter : chipFilters) {
        auto* chip = new ChipFilterView(
            filter, [model = m_viewModel](const ChipFilterUIModel& tapped) { model->didTouch(tapped); }, m_content);
        m_layout->insertWidget(static_cast<int>(m_chipViews.size()), chip, 0, Qt::AlignVCenter);
        // Shown now rather than on the layout's next turn, so the bar is measured with it.
        chip->show();
        m_chipViews.push_back(chip);
    }
    setFixedHeight(sizeHint().height());
    fitContent();
    updateGeometry();
}

// The content is sized here rather than by the scroll area, so the scroll range is right as
// soon as the chips change, not one event later.
void ChipFilterContainerView::fitContent() {
    const QSize hint = m_content->sizeHint();
    m_content->resize(std::max(hint.width(), viewport()->width()), hint.height());
    m_layout->activate();
}

void ChipFilterContainerView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fitContent();
}

void ChipFilterContainerView::wheelEvent(QWheelEvent* event) {
    // The bar only scrolls sideways: an up-and-down wheel moves it too.
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.y()) <= std::abs(delta.x())) {
        QScrollArea::wheelEvent(event);
        return;
    }
    QScrollBar* bar = horizontalScrollBar();
    const int before = bar->value();
    bar->setValue(before - delta.y() * bar->singleStep() * 3 / 120);
    // At an end the page behind may scroll instead.
    event->setAccepted(bar->value() != before);
}

void ChipFilterContainerView::scrollToChipFilter(const std::string& id) {
    const auto found = std::find_if(m_chipViews.begin(), m_chipViews.end(),
                                    [&id](const ChipFilterView* chip) { return chip->filter().id == id; });
    if (found == m_chipViews.end()) {
        return;
    }
    const int centred = (*found)->geometry().center().x() - viewport()->width() / 2;
    const int target = std::clamp(centred, horizontalScrollBar()->minimum(), horizontalScrollBar()->maximum());
    platform::ui::Animations::animateProperty(horizontalScrollBar(), "value", target,
                                              platform::ui::Animations::transitionDuration);
}

QSize ChipFilterContainerView::sizeHint() const {
    return m_content->sizeHint();
}

QSize ChipFilterContainerView::minimumSizeHint() const {
    return {0, m_content->sizeHint().height()};
}

}  // namespace quorva
