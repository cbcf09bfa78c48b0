/*
 * Builds the ticket's widgets once in viewDidLoad, then refills them each time the presenter calls
 * display. Appearing attaches the screen to the presenter and asks for a load; disappearing
 * detaches it. A tap on share sends the presenter the tracking data of the last displayed model,
 * not a picture. The picture is made when the presenter calls shareScreenshot, which either opens
 * the share panel or reports the failure back.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareViewController.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareHeaderView.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePanelViewController.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketBackground.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketFrame.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"
#include "app/Utils/DesignSystem/FixedAppearance.h"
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

// An event row shows its match; the other kinds of rows keep their height, empty.
QWidget* row(QWidget* parent, const TombraSportsRowUIModel& model) {
    // get_if gives null for the other kinds of row, which then fall through to the spacer below.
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
    // The ticket is one picture: it keeps the light look whatever the window's, so that it reads
    // and is shared the same in both.
    FixedAppearance::set(*root, Appearance::light);
    // This local lives until the end of the method, so the widgets below are created while it is
    // in force.
    const ScopedAppearance light(Appearance::light);
    const auto frame = BetShareTicketFrame::make(root, QMargins(kMargin, 12, kMargin, 24), 12);
    auto* scroll = frame.scroll;
    auto* content = frame.content;
    auto* layout = frame.layout;
    m_content = content;
    m_closeButton = frame.closeButton;
    // The button is both sender and context object, so the connection ends with it.
    QObject::connect(m_closeButton, &QPushButton::clicked, m_closeButton, [this] { dismiss(true); });

    m_header = new BetShareHeaderView(content);
    m_header->didTapShare = [this] { didTapShare(); };
    // Kept apart from the header because renderTicket passes it, with the close button, to the
    // call that leaves both out of the picture.
    m_shareButton = m_header->shareButton();
    layout->addWidget(m_header);

    // The pool type's white pictogram on the ticket's navy, above the paper.
    m_typeImage = new QLabel(content);
    m_typeImage->setAlignment(Qt::AlignCenter);
    m_typeImage->setMinimumHeight(32);
    layout->addWidget(m_typeImage);

    // The paper: the best line's matches, then the reports per rank.
    auto* paper = new BetSharePaper(content);
    auto* paperLayout = new QVBoxLayout(paper);
    // The side margins equal the paper's own side width, which keeps the rows and reports off its
    // edges.
    paperLayout->setContentsMargins(BetSharePaper::kSideWidth, 12, BetSharePaper::kSideWidth, 12);
    paperLayout->setSpacing(8);
    // The grid's cells draw in the app's appearance, so their block carries its background.
    m_rows = new QWidget(paper);
    m_rows->setObjectName(QStringLiteral("vod.evidavozide.betShare.tombraSports.rows"));
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    paperLayout->addWidget(m_rows);
    m_reports = new TombraSportsReportsView(paper);
    m_reports->setObjectName(QStringLiteral("vod.evidavozide.betShare.tombraSports.reports"));
    m_reports->setRanksOnOneLine(true);
    paperLayout->addWidget(m_reports);
    layout->addWidget(paper);
    content->setBandAnchor(paper);

    // The notice for minors and the regulator's line close the picture.
    layout->addLayout(BetShareTicketFrame::notice(content));
    // Takes up the spare height at the bottom, so the blocks above are not spread out on a tall
    // screen.
    layout->addStretch(1);
    // Qt wants a widget's layout in place before a scroll area receives it, so this stays last.
    scroll->setWidget(content);
}

void TombraSportsBetShareViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // The view goes in before load, because a presenter may call display during load, as the
    // gallery's does, and would otherwise have nowhere to send the ticket. shared_from_this also
    // requires that a shared_ptr already holds the controller.
    m_presenter->setView(std::weak_ptr<TombraSportsBetShareViewProtocol>(
        std::static_pointer_cast<TombraSportsBetShareViewController>(shared_from_this())));
    m_presenter->load(m_betSlipId, m_betSlipType);
}

void TombraSportsBetShareViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // An empty weak_ptr detaches the screen, so a presenter that locks its view after this point
    // gets null. The next viewWillAppear attaches it again.
    if (m_presenter) m_presenter->setView({});
}

void TombraSportsBetShareViewController::display(const TombraSportsBetShareUIModel& model) {
    // The QPointer is null before viewDidLoad has built the content and again once Qt has deleted
    // it. The model is not stored then either, so sharing stays off if no ticket was shown before.
    if (!m_content) return;
    // Taken again because the one in viewDidLoad ended with that method, while the row cells are
    // created here.
    const ScopedAppearance light(Appearance::light);
    const std::string background(backgroundImage(model.status));
    // The field is typed as a plain QWidget and the cast is unchecked: it holds only as long as
    // BetShareTicketFrame::make returns a BetShareTicketBackground as its content.
    static_cast<BetShareTicketBackground*>(m_content.data())->setPicture(background);
    platform::ui::setAccessibilityIdentifier(m_content, "vod.evidavozide.betShare.background." + background);

    const std::string titleImageName(titleImage(model.status));
    if (const auto picture = ResourceLookup::image(ImageResource{&R::hostingBundle(), titleImageName}, QSize(220, 64))) {
        m_header->setImage(*picture, titleImageName);
    }
    m_header->setCaption(model.titleCaption);
    // Always white, never gold: the catch phrase keeps its room above.
    m_header->setTitle(model.title, QColor(Qt::white), std::optional<QColor>());
    m_header->setCatchPhrase(catchPhrase(model.status));

    // A type without a picture shows nothing, its label and identifier kept.
    m_typeImage->clear();
    // The label has just been cleared, so a reload that finds no picture cannot keep the pictogram
    // of the previous model.
    if (const auto picto = ResourceLookup::image(ImageResource{&R::hostingBundle(), model.pictoImageName}, QSize(96, 32))) {
        m_typeImage->setPixmap(QPixmap::fromImage(*picto));
    }
    m_typeImage->setAccessibleName(QString::fromStdString(model.pictoAccessibilityLabel));
    platform::ui::setAccessibilityIdentifier(m_typeImage,
                                             "vod.evidavozide.betShare.tombraSports.type.image." + model.pictoAccessibilityIdentifierSuffix);

    TombraSportsGridColors::fill(m_rows, R::color::background_Primary());
    // display runs again when the screen reappears, so the old rows go first; otherwise a grid of
    // seven rows would show fourteen the second time.
    BetShareTicketFrame::clear(m_rowsLayout);
    for (const auto& entry : model.bet.rows) m_rowsLayout->addWidget(row(m_rows, entry));
    m_reports->configure(model.reports);
    // Hidden, not just left empty, so that the paper's layout gives the block neither room nor
    // spacing.
    m_reports->setVisible(!model.reports.empty());
    // Stored once the ticket is filled. didTapShare checks it, so a tap does nothing until a
    // ticket has been shown.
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
    // A null image means that nothing could be drawn. The presenter is told, and the panel does
    // not open on an empty picture.
    if (image.isNull()) {
        if (m_presenter) m_presenter->onShareFailure();
        return;
    }
    BetSharePanelViewController::presentOver(*this, image, m_saveFolder, m_betSlipId);
}

void TombraSportsBetShareViewController::showErrorAlert(const std::string& title, const std::string& message,
                                                        const std::string& primaryTitle) {
    // The qualified name is needed: inside the class the plain name finds this three-argument
    // member, which hides the free function and would not accept the call.
    quorva::showErrorAlert(*this, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle));
}

}  // namespace quorva
