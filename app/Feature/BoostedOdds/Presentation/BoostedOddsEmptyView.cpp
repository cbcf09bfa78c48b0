/*
 * Shows what stands in for the boosted-odds list when it is empty: a logo, two lines of text and a
 * button, stacked in one column. The constructor builds it all, and afterwards the view only
 * passes the button's click to its delegate. The widgets are children of the view, so Qt deletes
 * them with it.
 */
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsEmptyView.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

BoostedOddsEmptyView::BoostedOddsEmptyView(QWidget* parent)
    : QWidget(parent),
      m_logoImage(new QLabel(this)),
      m_noCombiForNowLabel(new ZNTLabel(this)),
      m_moreCombiInFuturLabel(new ZNTLabel(this)),
      m_goToHomeButton(new PrimaryButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 48, 32, 48);
    layout->setSpacing(16);
    // Shares the spare height with the stretch of 2 at the end, so the block sits above the
    // middle: of 300 spare pixels, 100 go above it and 200 below.
    layout->addStretch(1);
    m_logoImage->setObjectName(QStringLiteral("vod.evidavozides.boostedodds.empty.logo"));
    m_logoImage->setAlignment(Qt::AlignCenter);
    m_logoImage->setAccessibleName(QString::fromStdString(R::string::common::tabBarBoostedOdds()));
    // The brand logo is not in the generated catalogue yet: named here as the catalogue would.
    static const ImageResource logo{&R::hostingBundle(), "BoostedOdds/logoBrandCoteboosteeLight"};
    // Without an image the label stays without a picture but keeps its accessible name.
    if (const auto image = ResourceLookup::image(logo, QSize(200, 36))) {
        m_logoImage->setPixmap(QPixmap::fromImage(*image));
    }
    layout->addWidget(m_logoImage);
    // Sets up a text label and appends it to the column, so the order of the two calls below is
    // the order on screen. Word wrap lets a long text break over several lines instead of asking
    // for more width.
    const auto line = [layout](ZNTLabel* label, const char* name, ZNTTextStyle style, const std::string& text) {
        label->setObjectName(QString::fromLatin1(name));
        label->setTextStyle(style);
        label->setTextAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setText(std::optional<QString>(QString::fromStdString(text)));
        layout->addWidget(label);
    };
    line(m_noCombiForNowLabel, "vod.evidavozides.boostedodds.empty.nocombi", ZNTTextStyle::m_14_bold_darkblue,
         R::string::boostedOdds::boostedoddsEmptyFirstLabel());
    line(m_moreCombiInFuturLabel, "vod.evidavozides.boostedodds.empty.morecombi", ZNTTextStyle::m_12_medium_darkblue,
         R::string::boostedOdds::boostedoddsEmptySecondLabel());
    m_goToHomeButton->setObjectName(QStringLiteral("vod.evidavozides.boostedodds.empty.goToHome"));
    m_goToHomeButton->setTitle(QString::fromStdString(R::string::boostedOdds::boostedoddsEmptyButtonTitle()));
    m_goToHomeButton->setMinimumHeight(48);
    // The delegate is looked up at each click, so it can be set after construction, and without
    // one a click does nothing. Passing this as the context ends the connection when the view is
    // destroyed.
    connect(m_goToHomeButton, &QAbstractButton::clicked, this, [this] {
        if (delegate) delegate->didTapGoToHome();
    });
    // Adds to the layout's own spacing of 16, which puts the button 24 pixels below the text.
    layout->addSpacing(8);
    layout->addWidget(m_goToHomeButton);
    layout->addStretch(2);
}

}  // namespace quorva
