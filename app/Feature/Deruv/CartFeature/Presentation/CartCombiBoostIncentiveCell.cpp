/*
 * Lays out a row with a wrapping text, a pictogram and a help button, and forwards clicks on the
 * button to a callback. The constructor sets everything that stays the same, names and pictures
 * included, so fill() only has to apply the background and the text of the model. The callback is
 * a public member that the owner assigns, apart from the filling.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartCombiBoostIncentiveCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace quorva {

CartCombiBoostIncentiveCell::CartCombiBoostIncentiveCell(QWidget* parent)
    : TableViewCell(parent),
      m_incentiveLabel(new QLabel(contentView())),
      m_combiBoostIcon(new QLabel(contentView())),
      m_helpButton(new QToolButton(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.boost.incentive"));
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 8, 12, 8);
    layout->setSpacing(8);
    m_incentiveLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.boost.incentive.label"));
    m_incentiveLabel->setWordWrap(true);
    // The only stretch in the row: the text takes the spare width and wraps, while the pictogram
    // and the button keep their size.
    layout->addWidget(m_incentiveLabel, 1);
    m_combiBoostIcon->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.boost.incentive.icon"));
    m_combiBoostIcon->setAccessibleName(QString::fromStdString(R::string::cart::myCartCombinedCombiBoostIncentivePicto()));
    // The lookup may find no image; the label then stays without a picture but keeps its
    // accessible name.
    if (const auto picto = ResourceLookup::image(R::image::combiBoostPicto(), QSize(24, 24))) {
        m_combiBoostIcon->setPixmap(QPixmap::fromImage(*picto));
    }
    layout->addWidget(m_combiBoostIcon, 0, Qt::AlignVCenter);
    m_helpButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.boost.incentive.button"));
    m_helpButton->setAccessibleName(QString::fromStdString(R::string::cart::myCartCombinedCombiBoostIncentiveHelp()));
    m_helpButton->setAutoRaise(true);
    m_helpButton->setCursor(Qt::PointingHandCursor);
    m_helpButton->setFixedSize(32, 32);
    m_helpButton->setIconSize(QSize(20, 20));
    // The help pictogram is not in the generated catalogue yet: named here as the catalogue would.
    static const ImageResource help{&R::hostingBundle(), "Common/Icons/helpOrange"};
    if (const auto icon = ResourceLookup::image(help, QSize(20, 20))) m_helpButton->setIcon(QPixmap::fromImage(*icon));
    // The callback is read at the click, not at the connection, so it can be assigned or replaced
    // after construction. While it is empty, a click does nothing.
    connect(m_helpButton, &QToolButton::clicked, this, [this] {
        if (didTapCombiBoostHelp) didTapCombiBoostHelp();
    });
    layout->addWidget(m_helpButton, 0, Qt::AlignVCenter);
}

// Can be called again for another model: both the background and the text are set anew each time.
void CartCombiBoostIncentiveCell::fill(const CartCombiBoostIncentiveUIModel& model) {
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    CartViewStyle::setText(*m_incentiveLabel, QString::fromStdString(model.incentive), ZNTTextStyle::m_12_bold_green);
}

}  // namespace quorva
