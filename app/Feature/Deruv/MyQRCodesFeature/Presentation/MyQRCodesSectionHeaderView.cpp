/*
 * Paints the header bar of one slip's section and reports clicks on it. fill() stores the slip's
 * id, kind and callback, then sets the title, the result picture and the chevron from the model. A
 * left-button release on the bar and a click on the chevron both end in tap(), which hands the
 * stored id to the callback. The header never flips its own state: m_isExpanded changes only in
 * fill(), so the owner must fill the header again after it expands or collapses the section.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesSectionHeaderView.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace quorva {

namespace {

// The name becomes part of the object names of the chevron and the result picture, so changing a
// string here changes the identifiers those widgets are looked up by.
QString kindName(MyQRCodesSectionHeaderTitle::Kind kind) {
    switch (kind) {
    case MyQRCodesSectionHeaderTitle::Kind::text: return QStringLiteral("oddsBetting");
    case MyQRCodesSectionHeaderTitle::Kind::boostedOdds: return QStringLiteral("boostedOdds");
    case MyQRCodesSectionHeaderTitle::Kind::tombraSport: return QStringLiteral("tombraSport");
    }
    return QStringLiteral("oddsBetting");
}

const ImageResource& resultPicture(MyBetsUIResultStatus status) {
    switch (status) {
    case MyBetsUIResultStatus::ongoing: return R::image::deruvMyBetsPictoClock();
    case MyBetsUIResultStatus::canceled: return R::image::deruvMyBetsPictoCanceled();
    case MyBetsUIResultStatus::lost: return R::image::deruvMyBetsPictoDown();
    case MyBetsUIResultStatus::won: return R::image::deruvMyBetsPictoUp();
    }
    // Reached only by a value outside the enumerators; the clock then stands in, as for an ongoing
    // slip.
    return R::image::deruvMyBetsPictoClock();
}

}  // namespace

MyQRCodesSectionHeaderView::MyQRCodesSectionHeaderView(QWidget* parent) : TableViewHeaderFooterView(parent) {
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 0, 8, 0);
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.header.title"));
    m_expandCollapseButton = new QPushButton(contentView());
    m_expandCollapseButton->setFlat(true);
    m_expandCollapseButton->setCheckable(true);
    m_expandCollapseButton->setFixedSize(32, 32);
    m_resultImageView = new QLabel(contentView());
    m_resultImageView->setFixedSize(24, 24);
    m_resultImageView->hide();
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_resultImageView);
    layout->addWidget(m_expandCollapseButton);
    // The button consumes its own mouse events, so a click on it does not also reach
    // mouseReleaseEvent() below; without this connection the chevron would do nothing.
    connect(m_expandCollapseButton, &QPushButton::clicked, this, [this] { tap(); });
    // Gives the button its sign and object name before the first fill(), from the initial
    // m_isExpanded and m_kind.
    updateChevron();
}

const ColorResource& MyQRCodesSectionHeaderView::barColor() {
    return currentAppearance() == Appearance::dark ? R::color::background_Ternary() : R::color::background_Variant_800();
}

void MyQRCodesSectionHeaderView::fill(const MyQRCodesSectionHeaderUIModel& model,
                                      std::function<void(const std::string&)> onTap) {
    m_identifier = model.betSlipId;
    m_kind = model.title.kind;
    m_onTap = std::move(onTap);
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.header.%1").arg(QString::fromStdString(model.betSlipId)));
    CartViewStyle::fill(*contentView(), barColor());
    // Only the text kind shows the model's own title. The two others ignore it and join two fixed
    // strings, the first in green and the second in white after a space.
    switch (model.title.kind) {
    case MyQRCodesSectionHeaderTitle::Kind::text:
        CartViewStyle::setText(*m_titleLabel, QString::fromStdString(model.title.text), ZNTTextStyle::f_14_black_white);
        break;
    case MyQRCodesSectionHeaderTitle::Kind::boostedOdds:
        CartViewStyle::setText(*m_titleLabel, CartStyledText{{{R::string::cart::myCartBoostedOddsTitleOdds(), ZNTTextStyle::f_14_black_green},
                                                             {" " + R::string::cart::myCartBoostedOddsTitleBoosted(),
                                                              ZNTTextStyle::f_14_black_white}}});
        break;
    case MyQRCodesSectionHeaderTitle::Kind::tombraSport:
        CartViewStyle::setText(*m_titleLabel, CartStyledText{{{R::string::cart::myCartTombraSportTitleTombra(), ZNTTextStyle::f_14_black_green},
                                                             {" " + R::string::cart::myCartTombraSportTitleSport(),
                                                              ZNTTextStyle::f_14_black_white}}});
        break;
    }
    if (model.resultStatus) {
        const auto raw = rawValue(*model.resultStatus);
        const auto image = ResourceLookup::image(resultPicture(*model.resultStatus), {24, 24});
        // A picture that can't be found clears the label, so a reused header doesn't keep the
        // picture of the slip it showed before.
        m_resultImageView->setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
        // The raw value is passed with its length, so it need not end with a null character.
        m_resultImageView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.%1.header.resultImage.%2")
                                             .arg(kindName(m_kind), QString::fromUtf8(raw.data(), static_cast<int>(raw.size()))));
        m_resultImageView->setAccessibleName(QString::fromStdString(localizedText(*model.resultStatus)));
        m_resultImageView->show();
    } else {
        // A reused header may still show the result of another slip.
        m_resultImageView->hide();
    }
    // The hidden state doesn't say whether the section is open, so m_isExpanded keeps its value.
    // The bar itself still answers clicks.
    if (model.expandState == ExpandState::hidden) {
        m_expandCollapseButton->hide();
    } else {
        m_expandCollapseButton->show();
        m_isExpanded = model.expandState == ExpandState::expanded;
    }
    updateChevron();
}

void MyQRCodesSectionHeaderView::updateChevron() {
    // A checkable button flips its checked state by itself on a click; this brings it back in line
    // with m_isExpanded. setChecked() doesn't emit clicked, so it can't start another tap.
    m_expandCollapseButton->setChecked(m_isExpanded);
    m_expandCollapseButton->setText(m_isExpanded ? QStringLiteral("▲") : QStringLiteral("▼"));
    m_expandCollapseButton->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;")
                                              .arg(CartViewStyle::color(R::color::content_White()).name()));
    // The name changes with the state: a collapsed tombraSport header ends in
    // "tombraSport.header.chevronNotExpanded" and, once expanded, in
    // "tombraSport.header.chevronExpanded".
    m_expandCollapseButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.%1.header.%2")
                                              .arg(kindName(m_kind), m_isExpanded ? QStringLiteral("chevronExpanded")
                                                                                  : QStringLiteral("chevronNotExpanded")));
}

void MyQRCodesSectionHeaderView::mouseReleaseEvent(QMouseEvent* event) {
    TableViewHeaderFooterView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) tap();
}

void MyQRCodesSectionHeaderView::tap() {
    // Before the first fill() there is no id, and a click does nothing. The callback gets a
    // reference to m_identifier, which a new fill() overwrites, so it must not read the id after
    // it has had this header filled again.
    if (m_identifier && m_onTap) m_onTap(*m_identifier);
}

}  // namespace quorva
