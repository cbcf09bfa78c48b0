#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareViewController.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePanelViewController.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketBackground.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketFrame.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AccessibilityIdentifier.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QFont>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

constexpr int kMargin = 20;
constexpr int kRowHeight = 35;
constexpr int kCaptionKerning = 6;

ZNTLabel* centred(QWidget* parent, const char* identifier, ZNTTextStyle style) {
    auto* made = BetShareTicketFrame::label(parent, identifier, style);
    made->setTextAlignment(Qt::AlignCenter);
    return made;
}

// An event row shows its match; the other kinds of rows keep their height, empty.
QWidget* row(QWidget* parent, const TombraSportsRowUIModel& model) {
    if (const auto* event = std::get_if<TombraSportsEventUIModel>(&model.value)) {
        auto* cell = new TombraSportsGridDefaultTableViewCell(parent);
        cell->configure(*event);
        return cell;
    }
    auto* empty = new QWidget(parent);
    empty->setFixedHeight(kRowHeight);
    return empty;
}

}  // namespace

TombraSportsBetShareViewController::TombraSportsBetShareViewController(
    std::shared_ptr<TombraSportsBetSharePresenterProtocol> presenter, std::string betSlipId, BetSlipType betSlipType,
    QString saveFolder)
    : m_presenter(std::move(presenter)),
      m_betSlipId(std::move(betSlipId)),
      m_betSlipType(std::move(betSlipType)),
      m_saveFolder(std::move(saveFolder)) {}

void TombraSportsBetShareViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.betShare.tombraSports"));
    const auto frame = BetShareTicketFrame::make(root, QMargins(kMargin, 12, kMargin, 24), 12);
    auto* scroll = frame.scroll;
    auto* content = frame.content;
    auto* layout = frame.layout;
    m_content = content;
    m_closeButton = frame.closeButton;
    m_shareButton = frame.shareButton;
    QObject::connect(m_closeButton, &QPushButton::clicked, m_closeButton, [this] { dismiss(true); });
    QObject::connect(m_shareButton, &QPushButton::clicked, m_shareButton, [this] { didTapShare(); });

    // Header: title picture, caption, figure, catch phrase.
    m_headerImage = new QLabel(content);
    m_headerImage->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_headerImage);
    m_titleCaption = centred(content, "vod.evidavozide.betShare.header.title.caption", ZNTTextStyle::fc_16_blackitalic_white);
    QFont caption = m_titleCaption->font();
    caption.setLetterSpacing(QFont::AbsoluteSpacing, kCaptionKerning);
    m_titleCaption->setFont(caption);
    layout->addWidget(m_titleCaption);
    m_title = centred(content, "vod.evidavozide.betShare.header.title", ZNTTextStyle::fc_50_blackitalic_white);
    layout->addWidget(m_title);
    m_catchPhrase = centred(content, "vod.evidavozide.betShare.header.catchPhrase", ZNTTextStyle::m_16_semibold_white);
    layout->addWidget(m_catchPhrase);

    // The paper: the pool type, then the best line's matches.
    auto* paper = new BetSharePaper(content);
    auto* paperLayout = new QVBoxLayout(paper);
    paperLayout->setContentsMargins(12, 12, 12, 12);
    paperLayout->setSpacing(8);
    m_typeImage = new QLabel(paper);
    m_typeImage->setAlignment(Qt::AlignCenter);
    m_typeImage->setMinimumHeight(32);
    paperLayout->addWidget(m_typeImage);
    // The grid's cells draw in the app's appearance, so their block carries its background.
    m_rows = new QWidget(paper);
    m_rows->setObjectName(QStringLiteral("vod.evidavozide.betShare.tombraSports.rows"));
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    paperLayout->addWidget(m_rows);
    layout->addWidget(paper);
    content->setBandAnchor(paper);

    m_reports = new TombraSportsReportsView(content);
    m_reports->setObjectName(QStringLiteral("vod.evidavozide.betShare.tombraSports.reports"));
    layout->addWidget(m_reports);

    // The notice for minors and the regulator's line close the picture.
    auto* notice = new QHBoxLayout;
    notice->setSpacing(10);
    auto* forbidden = new QLabel(content);
    platform::ui::setAccessibilityIdentifier(forbidden, "vod.evidavozide.betShare.forbidden.image");
    forbidden->setAccessibleName(QString::fromStdString(R::string::common::forbidden18()));
    if (const auto picture = ResourceLookup::image(R::image::commonIconsAge(), QSize(28, 28))) {
        forbidden->setPixmap(QPixmap::fromImage(*picture));
    }
    auto* arjel = centred(content, "vod.evidavozide.betShare.arjel.label", ZNTTextStyle::m_10_semibold_white);
    arjel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    arjel->setText(QString::fromStdString(R::string::betShare::arjel()).toUpper());
    notice->addWidget(forbidden, 0, Qt::AlignTop);
    notice->addWidget(arjel, 1);
    layout->addLayout(notice);
    layout->addStretch(1);
    scroll->setWidget(content);
}

void TombraSportsBetShareViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    m_presenter->setView(std::weak_ptr<TombraSportsBetShareViewProtocol>(
        std::static_pointer_cast<TombraSportsBetShareViewController>(shared_from_this())));
    m_presenter->load(m_betSlipId, m_betSlipType);
}

void TombraSportsBetShareViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->setView({});
}

void TombraSportsBetShareViewController::display(const TombraSportsBetShareUIModel& model) {
    if (!m_content) return;
    const std::string background(backgroundImage(model.status));
    static_cast<BetShareTicketBackground*>(m_content.data())->setPicture(background);
    platform::ui::setAccessibilityIdentifier(m_content, "vod.evidavozide.betShare.background." + background);

    const std::string titleImageName(titleImage(model.status));
    if (const auto picture = ResourceLookup::image(ImageResource{&R::hostingBundle(), titleImageName}, QSize(220, 64))) {
        m_headerImage->setPixmap(QPixmap::fromImage(*picture));
        platform::ui::setAccessibilityIdentifier(m_headerImage, "vod.evidavozide.betShare.header.image." + titleImageName);
    }
    m_titleCaption->setText(QString::fromStdString(model.titleCaption).toUpper());
    m_title->setText(QString::fromStdString(model.title));
    m_catchPhrase->setText(QString::fromStdString(catchPhrase(model.status)));

    // A type without a picture keeps its label and identifier, and shows its name instead.
    m_typeImage->clear();
    if (const auto picto = ResourceLookup::image(ImageResource{&R::hostingBundle(), model.pictoImageName}, QSize(96, 32))) {
        m_typeImage->setPixmap(QPixmap::fromImage(*picto));
    } else {
        m_typeImage->setText(QString::fromStdString(model.pictoAccessibilityLabel));
        QFont font = m_typeImage->font();
        font.setBold(true);
        m_typeImage->setFont(font);
        QPalette palette = m_typeImage->palette();
        palette.setColor(QPalette::WindowText, QColor(0x0B, 0x1F, 0x3A));
        m_typeImage->setPalette(palette);
    }
    m_typeImage->setAccessibleName(QString::fromStdString(model.pictoAccessibilityLabel));
    platform::ui::setAccessibilityIdentifier(m_typeImage,
                                             "vod.evidavozide.betShare.tombraSports.type.image." + model.pictoAccessibilityIdentifierSuffix);

    TombraSportsGridColors::fill(m_rows, R::color::background_Primary());
    BetShareTicketFrame::clear(m_rowsLayout);
    for (const auto& entry : model.bet.rows) m_rowsLayout->addWidget(row(m_rows, entry));
    m_reports->configure(model.reports);
    m_reports->setVisible(!model.reports.empty());
    m_model = model;
}

void TombraSportsBetShareViewController::didTapShare() {
    if (!m_model || !m_presenter) return;
    m_presenter->share(m_model->tracking);
}

QImage TombraSportsBetShareViewController::renderTicket() {
    return BetShareTicketFrame::picture(m_content, m_closeButton, m_shareButton);
}

void TombraSportsBetShareViewController::shareScreenshot() { share(renderTicket()); }

void TombraSportsBetShareViewController::share(const QImage& image) {
    if (image.isNull()) {
        if (m_presenter) m_presenter->onShareFailure();
        return;
    }
    BetSharePanelViewController::presentOver(*this, image, m_saveFolder, m_betSlipId);
}

void TombraSportsBetShareViewController::showErrorAlert(const std::string& title, const std::string& message,
                                                        const std::string& primaryTitle) {
    quorva::showErrorAlert(*this, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle));
}

}  // namespace quorva
