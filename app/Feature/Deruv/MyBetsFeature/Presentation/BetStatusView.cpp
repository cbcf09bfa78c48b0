/*
 * Shows a bet's status in one of two forms that share the same place: a single picture, or an
 * upper-case text followed by a small picture. The constructor builds both forms once, and
 * configure fills one, shows it and hides the other, so the same view can pass from any status to
 * any other. Neither form is hidden before the first configure, which is the call that makes the
 * choice.
 */
#include "app/Feature/Deruv/MyBetsFeature/Presentation/BetStatusView.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

namespace {

// The return after the switch is reached only by a value outside the enumerators, which then gets
// the clock like an ongoing bet.
const ImageResource& picture(MyBetsUIBetStatus status) {
    switch (status) {
    case MyBetsUIBetStatus::ongoing: return R::image::deruvMyBetsEventPictoClock();
    case MyBetsUIBetStatus::live: return R::image::deruvMyBetsEventPictoLive();
    case MyBetsUIBetStatus::finishedWithoutResult: return R::image::deruvMyBetsEventPictoFinished();
    case MyBetsUIBetStatus::canceled: return R::image::deruvMyBetsEventPictoCanceled();
    case MyBetsUIBetStatus::lost: return R::image::deruvMyBetsEventPictoDown();
    case MyBetsUIBetStatus::won: return R::image::deruvMyBetsEventPictoUp();
    }
    return R::image::deruvMyBetsEventPictoClock();
}

// When the lookup yields no image, an empty pixmap is set, so the picture of an earlier status
// does not stay on screen.
void showPicture(QLabel& view, const ImageResource& resource, QSize size) {
    const auto image = ResourceLookup::image(resource, size);
    view.setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
}

}  // namespace

BetStatusView::BetStatusView(QWidget* parent) : QWidget(parent) {
    auto* stack = new QHBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_statusImageView = new QLabel(this);
    m_statusImageView->setFixedSize(22, 20);
    m_statusImageView->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_statusImageView);
    m_detailedStatusView = new QWidget(this);
    auto* detailed = new QHBoxLayout(m_detailedStatusView);
    detailed->setContentsMargins(0, 0, 0, 0);
    detailed->setSpacing(8);
    m_detailedStatusLabel = new QLabel(m_detailedStatusView);
    // With a fixed horizontal policy the label is exactly as wide as its text asks for, which
    // keeps the small picture right beside it.
    m_detailedStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_detailedStatusImageView = new QLabel(m_detailedStatusView);
    m_detailedStatusImageView->setFixedSize(8, 8);
    m_detailedStatusImageView->setScaledContents(true);
    detailed->addWidget(m_detailedStatusLabel);
    detailed->addWidget(m_detailedStatusImageView, 0, Qt::AlignVCenter);
    stack->addWidget(m_detailedStatusView);
}

void BetStatusView::configure(MyBetsUIBetStatus status) {
    // Two statuses take the text form; the other four (ongoing, canceled, lost, won) take the
    // picture form.
    const bool isText = status == MyBetsUIBetStatus::live || status == MyBetsUIBetStatus::finishedWithoutResult;
    const QString text = QString::fromStdString(localizedText(status));
    if (isText) {
        const ZNTTextStyle style =
            status == MyBetsUIBetStatus::live ? ZNTTextStyle::m_10_bold_ternary : ZNTTextStyle::m_10_bold_textternaryvariant;
        CartViewStyle::setText(*m_detailedStatusLabel, text.toUpper(), style, Qt::AlignRight);
        showPicture(*m_detailedStatusImageView, picture(status), {8, 8});
        m_statusImageView->hide();
        m_detailedStatusView->show();
    } else {
        showPicture(*m_statusImageView, picture(status), {22, 20});
        m_detailedStatusView->hide();
        m_statusImageView->show();
    }
    // The object name follows the status, so it ends in "status.won" for a won bet and changes on
    // the next configure. The raw value is a string_view, which does not promise a closing null
    // character, hence the explicit size.
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.status.%1")
                      .arg(QString::fromUtf8(rawValue(status).data(), static_cast<int>(rawValue(status).size()))));
    // The accessible name is set in both forms, so a status shown only as a picture still has a
    // text, in the bundle's own letter case.
    setAccessibleName(text);
}

}  // namespace quorva
