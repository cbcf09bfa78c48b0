/*
 * Shows a percentage as a text label and a thin bar beside it. The label is a child widget, but
 * the bar is painted by this widget itself: m_barContainer only reserves the room, and its
 * geometry from the layout gives the bar its place. configure() stores the model that barFrame()
 * and barColor() read at each paint.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OutcomePercent.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

#include <algorithm>

namespace quorva {

OutcomePercent::OutcomePercent(QWidget* parent)
    : QWidget(parent),
      m_label(new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_medium_8, ResourceLookup::color(R::color::content_Reverse2()),
                           true, this)),
      m_barContainer(new QWidget(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_label->setWordWrap(false);
    m_label->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->setFixedWidth(21);
    m_label->setObjectName("vod.evidavozide.offer.outcome.repartition.label");
    layout->addWidget(m_label);
    layout->addWidget(m_barContainer, 1);
    configure(std::nullopt);
}

void OutcomePercent::configure(const std::optional<OutcomePercentUIModel>& model) {
    m_model = model;
    m_label->setVisible(model.has_value());
    m_barContainer->setVisible(model.has_value());
    if (model) m_label->setText(QString::fromStdString(model->label));
    // The bar is not a child widget, so a new share shows only once this widget repaints.
    update();
}

QRect OutcomePercent::barFrame() const {
    // isHidden() tells whether the container itself was hidden, so the frame can be asked for
    // before the window is on screen.
    if (!m_model || m_barContainer->isHidden()) return {};
    const QRect container = m_barContainer->geometry();
    // A share outside 0 to 100 is held to that range. In a container 60 wide, 25 gives 15 points,
    // while 1 gives 0.6, cut to 0 and raised to 2.
    const double share = std::clamp(static_cast<double>(m_model->percent) / 100.0, 0.0, 1.0);
    const int width = std::max(2, static_cast<int>(container.width() * share));
    return {container.left(), container.center().y() - 1, std::min(width, std::max(2, container.width())), 2};
}

QColor OutcomePercent::barColor() const {
    const bool isZero = m_model && m_model->isZero;
    return ResourceLookup::color(isZero ? R::color::content_Grey() : R::color::content_Secondary()).value_or(QColor());
}

void OutcomePercent::paintEvent(QPaintEvent*) {
    const QRect bar = barFrame();
    if (bar.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(barColor());
    painter.drawRoundedRect(bar, 1, 1);
}

}  // namespace quorva
