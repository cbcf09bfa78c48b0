/*
 * Shows one competition as a title beside an image, with a small second image when the sport's
 * icon is wanted. configure fills the three child labels and names them, clear empties them, and
 * resizeEvent places them by hand, as there is no layout. idsText turns a competition id into text
 * for the object names here and in CompetitionTableViewCell.
 */
#include "app/Feature/SportsOffer/Presentation/CompetitionView.h"

#include "app/Utils/Labels/ZNTLabel.h"
#include "designsystem/ZNTImages.h"

#include <QtWidgets/QLabel>

namespace quorva {

namespace {

constexpr int kSecondarySide = 12;
constexpr int kTitleHeight = 40;

// A missing image gives a null pixmap, which empties the label it is set on.
QPixmap pixmap(const std::optional<QImage>& image) { return image ? QPixmap::fromImage(*image) : QPixmap(); }

}  // namespace

CompetitionView::CompetitionView(QWidget* parent)
    : QAbstractButton(parent),
      m_titleCompet(new ZNTLabel(this)),
      m_primaryImageView(new QLabel(this)),
      m_secondaryImageView(new QLabel(this)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    m_titleCompet->setWordWrap(true);
    m_titleCompet->setTextStyle(ZNTTextStyle::m_14_semibold_darkblue);
    m_primaryImageView->setScaledContents(true);
    m_secondaryImageView->setScaledContents(true);
    setMinimumHeight(kTitleHeight);
}

// An actual id 12 gives "12", a group of 5, 12 and 30 gives "5,12,30", and an empty group gives an
// empty text.
std::string CompetitionView::idsText(const CompetitionId& compIds) {
    if (const auto* actual = std::get_if<ActualCompetitionId>(&compIds)) return std::to_string(actual->id);
    std::string text;
    for (const auto id : std::get<TopFootCompetitionId>(compIds).ids) {  // a set: ascending already
        if (!text.empty()) text += ",";
        text += std::to_string(id);
    }
    return text;
}

void CompetitionView::configure(const std::string& comp, const std::string& compFlag, const CompetitionId& compIds,
                                std::int64_t sportId, bool showSportIcon) {
    m_titleCompet->setText(QString::fromStdString(comp));
    const auto flag = ZNTDesignSystem::ZNTImages::flagIcon(compFlag, QSize(kPrimarySide, kPrimarySide));
    const auto flagName = QString::fromStdString("vod.evidavozide.sports.competition.flag_" + compFlag);
    // With the sport icon, the flag moves to the small image; without it, the flag is the main
    // one.
    if (showSportIcon) {
        const auto icon = ZNTDesignSystem::ZNTImages::sportIcon(sportId, QSize(kPrimarySide, kPrimarySide));
        // A sport without an icon of its own gets the all-sports one.
        m_primaryImageView->setPixmap(pixmap(icon ? icon : ZNTDesignSystem::ZNTImages::allSportsIcon()));
        m_primaryImageView->setObjectName(QStringLiteral("vod.evidavozide.sports.competition.sport_%1").arg(sportId));
        m_secondaryImageView->setPixmap(pixmap(flag));
        m_secondaryImageView->setObjectName(flagName);
    } else {
        m_primaryImageView->setPixmap(pixmap(flag));
        m_primaryImageView->setObjectName(flagName);
        // The same view is configured again for other competitions, so a small image left from
        // before must go.
        m_secondaryImageView->setPixmap(QPixmap());
        m_secondaryImageView->setObjectName(QString());
    }
    m_titleCompet->setObjectName(QString::fromStdString("vod.evidavozides.sports.competition_" + idsText(compIds) + "_" +
                                                        std::to_string(sportId)));
}

// The object names stay as they were until the next configure.
void CompetitionView::clear() {
    m_titleCompet->setText(std::nullopt);
    m_primaryImageView->setPixmap(QPixmap());
    m_secondaryImageView->setPixmap(QPixmap());
}

void CompetitionView::paintEvent(QPaintEvent*) {}

void CompetitionView::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // At a height of 44, centreY is 22 and the small image spans 8 to 20 vertically: its centre
    // lies 8 above that of the primary image and 8 to its right.
    const int centreY = height() / 2;
    m_primaryImageView->setGeometry(0, centreY - kPrimarySide / 2, kPrimarySide, kPrimarySide);
    // Over the top-right quarter of the primary image.
    m_secondaryImageView->setGeometry(kPrimarySide / 2 + 8 - kSecondarySide / 2, centreY - 8 - kSecondarySide / 2,
                                      kSecondarySide, kSecondarySide);
    m_secondaryImageView->raise();
    const int left = kPrimarySide + 8;
    // The width is held at 0 when the view is narrower than the image and its gap of 8.
    m_titleCompet->setGeometry(left, 0, std::max(0, width() - left), height());
}

}  // namespace quorva
