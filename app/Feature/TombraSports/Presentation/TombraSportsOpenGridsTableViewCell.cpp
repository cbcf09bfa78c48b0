/*
 * Lays out one tappable row: pictogram, a column of wrapped texts, then either an arrow or the
 * cancelled mark. The constructor creates every child once; configure only fills them and switches
 * their visibility, so a row can be configured again with another grid. The size methods ask the
 * layout instead of the button's title, which lets the row grow with its wrapped texts. The shadow
 * is applied at construction and again on each style change.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypePicto.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsOpenGridsTableViewCell::TombraSportsOpenGridsTableViewCell(QWidget* parent) : QPushButton(parent) {
    using TombraSportsGridColors::color;
    // This is also the floor that heightForWidth and minimumSizeHint read back through the minimum
    // size.
    setMinimumHeight(74);
    // A button's width never goes below its size hint; this row wraps its texts to the list's
    // width and takes the height they need there.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Preferred lets the width shrink below the hint, while Minimum treats the hinted height as
    // the least the row can take.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Qt style sheets write the namespace separator "::" as "--". Naming the class keeps the
    // background and the rounded corners on the row itself and off its child labels.
    setStyleSheet(QStringLiteral("quorva--TombraSportsOpenGridsTableViewCell { background: %1; border: none; border-radius: 8px; }")
                      .arg(color(R::color::background_Secondary()).name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);
    m_pictoImageView = new QLabel(this);
    m_pictoImageView->setFixedSize(kPictoSide, kPictoSide);
    // The mouse passes through the picture to the button, as it does through the texts and the
    // arrow, so the whole row is one tap target.
    m_pictoImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_pictoImageView);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Makes a wrapping label and appends it to the text column, so the order of the calls below is
    // the order on screen: details, jackpot, rank.
    const auto label = [this, texts](const char* identifier, ZNTTextStyle style) {
        auto* made = new ZNTLabel(this);
        made->setObjectName(QString::fromLatin1(identifier));
        made->setTextStyle(style);
        made->setAttribute(Qt::WA_TransparentForMouseEvents);
        made->setWordWrap(true);
        texts->addWidget(made);
        return made;
    };
    m_detailsLabel = label("vod.evidavozide.tombrasports.cell.desc.label", ZNTTextStyle::m_14_semibold_darkblue);
    // Blue, not the jackpot's green of the dark pool-game header: green on the row read at 2:1.
    m_pactoleLabel = label("vod.evidavozide.tombrasports.cell.pactole.label", ZNTTextStyle::m_12_bold_blue);
    m_rankLabel = label("vod.evidavozide.tombrasports.cell.rank.label", ZNTTextStyle::m_12_medium_darkblue80);
    // The stretch gives the texts all the width left between the pictogram and the row's end.
    row->addLayout(texts, 1);
    m_arrowImageView = new QLabel(QStringLiteral("›"), this);
    m_arrowImageView->setObjectName(QStringLiteral("vod.evidavozide.tombrasports.cell.arrow"));
    m_arrowImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_arrowImageView->setStyleSheet(QStringLiteral("color: %1; font-size: 22px;").arg(color(R::color::content_Reverse1()).name()));
    row->addWidget(m_arrowImageView);
    // The cancelled mark takes the arrow's place at the row's end, so it never lies over the texts.
    m_canceledView = new QWidget(this);
    m_canceledView->setObjectName(QStringLiteral("vod.evidavozide.tombrasports.cell.canceledView"));
    m_canceledView->setAttribute(Qt::WA_StyledBackground);
    // The channels are written out one by one because QColor::name() gives only red, green and
    // blue; the overlay colour would lose its transparency. Alpha goes in on the 0 to 255 scale,
    // so 128 is about half opaque.
    const QColor veil = color(R::color::background_Overlay());
    m_canceledView->setStyleSheet(QStringLiteral("background: rgba(%1, %2, %3, %4); border-radius: 6px;")
                                      .arg(veil.red())
                                      .arg(veil.green())
                                      .arg(veil.blue())
                                      .arg(veil.alpha()));
    auto* overlay = new QHBoxLayout(m_canceledView);
    overlay->setContentsMargins(8, 4, 8, 4);
    m_canceledLabel = new QLabel(QString::fromStdString(R::string::tombraSports::tombrasportsResultsStatusCanceled()).toUpper(),
                                 m_canceledView);
    m_canceledLabel->setObjectName(QStringLiteral("vod.evidavozide.tombrasports.cell.canceled"));
    m_canceledLabel->setAlignment(Qt::AlignCenter);
    m_canceledLabel->setStyleSheet(QStringLiteral("background: transparent; color: white; font-weight: 800; font-size: 13px;"));
    overlay->addWidget(m_canceledLabel);
    row->addWidget(m_canceledView, 0, Qt::AlignVCenter);
    // A row that has not been configured yet looks like a playable one, with its arrow and no
    // mark.
    m_canceledView->hide();
    applyShadowLook();
}

void TombraSportsOpenGridsTableViewCell::applyShadowLook() {
    // The row lifts off the page: "Shadow", 4 points down, 30 %, blur 8, no spread.
    applyShadow(*this, ResourceLookup::color(R::color::Shadow()), true, QPointF(0, 4), 0.3F, 8, 0);
}

void TombraSportsOpenGridsTableViewCell::changeEvent(QEvent* event) {
    // The button handles the change first, so the shadow is put on after its own restyling.
    QPushButton::changeEvent(event);
    // A new appearance restyles the app: the shadow takes the colour of the new one.
    if (event->type() == QEvent::StyleChange) applyShadowLook();
}

void TombraSportsOpenGridsTableViewCell::configure(const TombraSportsGridsListUIModel& model) {
    // This is what stops the taps: a disabled button emits no clicked signal. Passing a grid that
    // is not cancelled enables the row again.
    setEnabled(!model.isCanceled);
    m_canceledView->setVisible(model.isCanceled);
    // The mark and the arrow share the row's end, so the two flags must stay opposite; showing
    // both would narrow the texts.
    m_arrowImageView->setVisible(!model.isCanceled);
    // A hidden label takes no room in the layout, so a grid with neither rank nor jackpot has its
    // details alone. Text left from an earlier grid stays in the label but is not seen.
    m_rankLabel->setVisible(model.rank.has_value());
    if (model.rank) m_rankLabel->setText(QString::fromStdString(*model.rank));
    m_detailsLabel->setText(QString::fromStdString(model.details));
    m_pactoleLabel->setVisible(model.jackpot.has_value());
    if (model.jackpot) m_pactoleLabel->setText(QString::fromStdString(*model.jackpot));
    m_pictoImageView->setPixmap(TombraSportsTypePicto::pixmap(model.picto, model.pictoAccessibilityLabel, kPictoSide));
    // The name follows the grid type, so a suffix of "tombrafoot7" gives a name ending in
    // "cell.icon.tombrafoot7". It changes when the row is configured with another type.
    m_pictoImageView->setObjectName(QStringLiteral("vod.evidavozide.tombrasports.cell.icon.") +
                                    QString::fromStdString(model.pictoAccessibilityIdSuffix));
    m_pictoImageView->setAccessibleName(QString::fromStdString(model.pictoAccessibilityLabel));
}

QSize TombraSportsOpenGridsTableViewCell::sizeHint() const {
    const QSize wanted = layout()->sizeHint();
    // The height is worked out for the hinted width, not taken from the layout's own hint, so the
    // pair agrees with what heightForWidth answers later.
    return {wanted.width(), heightForWidth(wanted.width())};
}

QSize TombraSportsOpenGridsTableViewCell::minimumSizeHint() const {
    // The layout knows nothing of the row's minimum height, so the larger of the two is taken on
    // each axis.
    return layout()->minimumSize().expandedTo(minimumSize());
}

int TombraSportsOpenGridsTableViewCell::heightForWidth(int width) const {
    // The narrower the row, the more lines its texts need. If the layout asks for 60 the row still
    // gets 74; if it asks for 96 it gets 96.
    return qMax(minimumHeight(), layout()->totalHeightForWidth(width));
}

}  // namespace quorva
