/*
 * Builds the ticket's widgets once in viewDidLoad, then fills them each time display receives a
 * model. On appearing, the screen attaches itself to the presenter and asks it to load the slip. A
 * tap on share hands the presenter the tracking data of the last displayed model, and
 * shareScreenshot then draws the ticket and opens the panel over the screen. Odds, stake and
 * winnings appear twice, in a big row and in a footer row, and a Figure holds both so that they
 * are shown, hidden and filled together.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareViewController.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareDetailsTableViewCell.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareHeaderView.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePanelViewController.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareSummaryInfoView.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareSummaryTableViewCell.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketBackground.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketFrame.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "designsystem/ZNTFontRegistry.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/LocalizedStringLookup.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AccessibilityIdentifier.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

namespace texts = R::string::betShare;

constexpr int kMargin = 20;
constexpr int kCodePictureSide = 72;
constexpr double kDownloadLineSpacing = 4;

// Takes the light variant whatever the current appearance, so the ticket's colors do not change
// with the theme. The result is empty when the lookup finds no such color, and the caller has to
// bring its own fallback.
std::optional<QColor> lightColor(const std::string& name) {
    return ResourceLookup::color(ColorResource{&R::hostingBundle(), name}, Appearance::light);
}

// The invitation to download the app beside the code picture, on a white card so that the code
// reads.
QWidget* downloadCard(QWidget* parent) {
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("vod.evidavozide.betShare.footer.downloadCard"));
    // Makes Qt paint this widget's background through its style, which is what draws the white
    // rounded fill set below.
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The dots of the object name are escaped, since a bare dot in a style sheet selector starts a
    // class name. The selector must stay equal to the object name above; being tied to that one
    // name, it also keeps the fill off the labels inside the card.
    card->setStyleSheet(QStringLiteral("#vod\\.evidavozide\\.betShare\\.footer\\.downloadCard { background: white; border-radius: 8px; }"));
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(10, 10, 14, 10);
    line->setSpacing(12);
    auto* code = new QLabel(card);
    code->setObjectName(QStringLiteral("vod.evidavozide.betShare.footer.qrCode"));
    code->setFixedSize(kCodePictureSide, kCodePictureSide);
    // Without a picture the label stays empty but keeps its fixed 72 by 72 square, so the text
    // beside it does not move.
    if (const auto picture = ResourceLookup::image(R::image::betShareQrCode(), QSize(kCodePictureSide, kCodePictureSide))) {
        code->setPixmap(QPixmap::fromImage(*picture));
    }
    const auto [font, ink] = ResourceLookup::fontAndColor(ZNTTextStyle::fc_15_blackitalic_black, Appearance::light);
    auto* download = new QLabel(card);
    download->setObjectName(QStringLiteral("vod.evidavozide.betShare.footer.download"));
    if (font) download->setFont(*font);
    QPalette palette = download->palette();
    // Black is the fallback ink because the card behind the text is white.
    palette.setColor(QPalette::WindowText, ink.value_or(Qt::black));
    download->setPalette(palette);
    download->setWordWrap(true);
    // Four points between its lines.
    download->setTextFormat(Qt::RichText);
    // The text is escaped because the label reads rich text, where a "<" or "&" in a translation
    // would count as markup. The number is filled in first and the text last, so a marker such as
    // "%1" inside the text is not replaced.
    download->setText(QStringLiteral("<p style=\"-qt-line-height-type:line-distance; line-height:%1px;\">%2</p>")
                          .arg(kDownloadLineSpacing)
                          .arg(QString::fromStdString(texts::download()).toHtmlEscaped()));
    line->addWidget(code, 0, Qt::AlignVCenter);
    line->addWidget(download, 1);
    return card;
}

}  // namespace

// A null presenter is accepted: each use tests it first. The slip id serves both the loading and
// the share panel, which also receives the save folder.
BetShareViewController::BetShareViewController(std::shared_ptr<BetSharePresenterProtocol> presenter, std::string betSlipId,
                                               BetSlipType betSlipType, QString saveFolder)
    : m_presenter(std::move(presenter)),
      m_betSlipId(std::move(betSlipId)),
      m_betSlipType(std::move(betSlipType)),
      m_saveFolder(std::move(saveFolder)) {}

// Needs m_footer to exist, as the row is created as its child. The name becomes part of the
// identifiers: "odds" gives "vod.evidavozide.betShare.footer.odds.title" and the same with
// ".value". The row widget is kept in the figure so that showFigure can hide title and value in
// one step.
QWidget* BetShareViewController::makeFooterRow(Figure& figure, const char* name) {
    auto* row = new QWidget(m_footer);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const std::string prefix = std::string("vod.evidavozide.betShare.footer.") + name;
    figure.footerTitle = BetShareTicketFrame::label(row, (prefix + ".title").c_str(), ZNTTextStyle::m_12_medium_white);
    figure.footerValue = BetShareTicketFrame::label(row, (prefix + ".value").c_str(), ZNTTextStyle::m_12_semibold_white);
    figure.footerValue->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(figure.footerTitle, 1);
    line->addWidget(figure.footerValue);
    figure.footerRow = row;
    return row;
}

// Creates header, paper, big figures and footer from top to bottom. Fixed texts are set here,
// while texts that depend on the slip wait for display, which does nothing until m_content has
// been set by this method.
void BetShareViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.betShare"));
    const auto frame = BetShareTicketFrame::make(root, QMargins(kMargin, 12, kMargin, 32), 14);
    auto* scroll = frame.scroll;
    auto* content = frame.content;
    auto* layout = frame.layout;
    m_content = content;
    m_closeButton = frame.closeButton;
    QObject::connect(m_closeButton, &QPushButton::clicked, m_closeButton, [this] { dismiss(true); });

    m_header = new BetShareHeaderView(content);
    m_header->didTapShare = [this] { didTapShare(); };
    // Kept, like the close button, because renderTicket hands both buttons to the routine that
    // draws the picture.
    m_shareButton = m_header->shareButton();
    layout->addWidget(m_header);

    // The paper: bet type, the bets' table.
    auto* paper = new BetSharePaper(content);
    paper->setObjectName(QStringLiteral("vod.evidavozide.betShare.paper"));
    auto* paperLayout = new QVBoxLayout(paper);
    // The side margins are derived from the paper's own side width plus 6, so the text keeps its
    // distance if that width changes.
    paperLayout->setContentsMargins(BetSharePaper::kSideWidth + 6, 14, BetSharePaper::kSideWidth + 6, 14);
    paperLayout->setSpacing(6);
    const QColor ink = BetShareTicketFrame::paperInk();
    m_type = BetShareTicketFrame::label(paper, "vod.evidavozide.betShare.type", ZNTTextStyle::m_14_bold_darkblue, ink);
    paperLayout->addWidget(m_type);
    auto* columns = new QHBoxLayout;
    // Upper-casing is done on the QString, which also raises accented letters; doing it byte by
    // byte on the UTF-8 text would miss them.
    const auto column = [&](const char* identifier, const std::string& text) {
        auto* made = BetShareTicketFrame::label(paper, identifier, ZNTTextStyle::m_10_semibold_darkblue, ink);
        made->setText(QString::fromStdString(text).toUpper());
        return made;
    };
    columns->addWidget(column("vod.evidavozide.betShare.bets.header.index", texts::betsHeaderIndex()));
    // This column takes the spare width, which keeps the index at the left edge and the odds at
    // the right.
    columns->addWidget(column("vod.evidavozide.betShare.bets.header.outcome", texts::betsHeaderOutcome()), 1);
    auto* oddsHeader = column("vod.evidavozide.betShare.bets.header.odds", texts::odds());
    oddsHeader->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    columns->addWidget(oddsHeader);
    paperLayout->addLayout(columns);
    // Stays empty here: display clears and refills this inner layout for each model, while the
    // column titles above it remain.
    m_betsLayout = new QVBoxLayout;
    m_betsLayout->setSpacing(0);
    paperLayout->addLayout(m_betsLayout);
    layout->addWidget(paper);
    content->setBandAnchor(paper);

    // The big figures under the paper; odds and stake over a line, winnings without.
    m_summary = new QWidget(content);
    auto* summaryLayout = new QVBoxLayout(m_summary);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->setSpacing(8);
    // The boost winnings are left out, so their infoRow stays null and they appear in the footer
    // only. This is why showFigure tests infoRow before using it.
    for (Figure* figure : {&m_odds, &m_stake, &m_winnings}) {
        figure->infoRow = new BetShareSummaryInfoView(m_summary);
        figure->infoRow->setSeparatorHeight(figure == &m_winnings ? 0 : 1);
        // A row can change width on its own, so each one is watched as well as the content.
        figure->infoRow->installEventFilter(this);
        summaryLayout->addWidget(figure->infoRow);
    }
    layout->addWidget(m_summary);

    // The footer: its bottom edge is the bottom edge of the picture.
    m_footer = new QWidget(content);
    m_footer->setObjectName(QStringLiteral("vod.evidavozide.betShare.footer"));
    auto* footerLayout = new QVBoxLayout(m_footer);
    footerLayout->setContentsMargins(0, 8, 0, 0);
    footerLayout->setSpacing(6);
    footerLayout->addWidget(makeFooterRow(m_odds, "odds"));
    footerLayout->addWidget(makeFooterRow(m_stake, "stake"));
    footerLayout->addWidget(makeFooterRow(m_winnings, "winnings"));
    footerLayout->addWidget(makeFooterRow(m_boostWinnings, "boost.winnings"));
    // This line repeats the stake but is not a Figure: it stays on show, with an empty value, when
    // the model has no stake.
    auto* amountRow = new QHBoxLayout;
    auto* amountTitle = BetShareTicketFrame::label(m_footer, nullptr, ZNTTextStyle::m_12_medium_white);
    amountTitle->setText(QString::fromStdString(texts::amount()).toUpper());
    m_amountValue = BetShareTicketFrame::label(m_footer, "vod.evidavozide.betShare.footer.amount", ZNTTextStyle::m_12_semibold_white);
    m_amountValue->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amountRow->addWidget(amountTitle, 1);
    amountRow->addWidget(m_amountValue);
    footerLayout->addLayout(amountRow);
    m_date = BetShareTicketFrame::label(m_footer, "vod.evidavozide.betShare.footer.date", ZNTTextStyle::m_12_medium_white);
    footerLayout->addWidget(m_date);
    auto* check = BetShareTicketFrame::label(m_footer, "vod.evidavozide.betShare.footer.checkReceipt.title", ZNTTextStyle::m_12_semibold_white);
    check->setText(QString::fromStdString(texts::checkReceipt()));
    footerLayout->addWidget(check);
    auto* warning = BetShareTicketFrame::label(m_footer, "vod.evidavozide.betShare.footer.checkReceipt.description", ZNTTextStyle::m_10_semibold_white);
    warning->setText(QString::fromStdString(texts::warning()));
    footerLayout->addWidget(warning);
    footerLayout->addSpacing(6);
    footerLayout->addWidget(downloadCard(m_footer));
    footerLayout->addSpacing(6);
    footerLayout->addLayout(BetShareTicketFrame::notice(m_footer));
    layout->addWidget(m_footer);
    // The stretch takes any spare height below the footer, so the footer is not pulled taller in a
    // high window and its bottom edge still ends the ticket.
    layout->addStretch(1);
    // From here on the scroll area owns the content widget and everything inside it.
    scroll->setWidget(content);
    // The values fit the ticket's width.
    content->installEventFilter(this);
}

// Only observes: after refitting the values the event still goes to the base class, so the resized
// widget handles it as usual. A row that has not been created yet is a null pointer and matches no
// watched object.
bool BetShareViewController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && (watched == m_content || watched == m_odds.infoRow || watched == m_stake.infoRow ||
                                            watched == m_winnings.infoRow)) {
        fitFigures();
    }
    return ViewController::eventFilter(watched, event);
}

// Works in two passes, first finding the common size and then applying it. Rows that need 30, 24
// and 27 all get 24, provided the default size is not smaller. The search restarts from the
// default on each call, so the values can grow again when the ticket gets wider.
void BetShareViewController::fitFigures() {
    // The three values share the smallest size any of them needs, never under half their own,
    // while their titles keep theirs.
    double size = BetShareSummaryInfoView::kDefaultFontSize;
    for (const Figure* figure : {&m_winnings, &m_odds, &m_stake}) {
        // A row hidden for lack of a figure must not shrink the others, and a row without width
        // has nothing to be measured against. isHidden asks about the row itself, whereas
        // isVisible would also be false while a parent is not on screen.
        if (!figure->infoRow || figure->infoRow->isHidden() || figure->infoRow->width() <= 0) continue;
        size = std::min(size, figure->infoRow->fittingValueFontSize());
    }
    // Skipped rows get the size too, so all three agree when a hidden one is shown later.
    for (const Figure* figure : {&m_winnings, &m_odds, &m_stake}) {
        if (figure->infoRow) figure->infoRow->setValueFontSize(size);
    }
}

// The view is attached before load because a presenter may call display from inside load, and
// would otherwise find no view. Each appearance loads the slip again, so display has to cope with
// being called repeatedly.
void BetShareViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // shared_from_this requires the screen to be owned by a shared_ptr already. The presenter gets
    // a weak pointer because the screen owns the presenter, and a strong one back would keep both
    // alive for good.
    m_presenter->setView(std::weak_ptr<BetShareViewProtocol>(std::static_pointer_cast<BetShareViewController>(shared_from_this())));
    m_presenter->load(m_betSlipId, m_betSlipType);
}

// Detaches the view with an empty weak pointer, so a later answer from the presenter does not
// reach a screen that has gone; the next appearance attaches it again.
void BetShareViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->setView({});
}

// An absent figure hides both its rows and leaves their old texts untouched. A figure whose
// footerDisplay is false still shows its big row.
void BetShareViewController::showFigure(Figure& figure, const std::optional<BetShareInfoUIModel>& info, const char* suffix,
                                        const QColor& valueColor) {
    if (figure.infoRow) figure.infoRow->setVisible(info.has_value());
    if (figure.footerRow) figure.footerRow->setVisible(info && info->footerDisplay);
    if (!info) return;
    if (figure.infoRow) {
        figure.infoRow->setTitle(info->title, Qt::white);
        figure.infoRow->setValue(info->value, valueColor);
        figure.infoRow->setAccessibilityIdentifiers(suffix);
    }
    // The footer labels are used without a test, unlike infoRow, because viewDidLoad runs
    // makeFooterRow for all four figures.
    figure.footerTitle->setText(QString::fromStdString(info->title));
    figure.footerValue->setText(QString::fromStdString(info->value));
}

void BetShareViewController::display(const BetShareUIModel& model) {
    if (!m_content) return;
    const std::string background(backgroundImage(model.status));
    // The cast is unchecked and holds only while BetShareTicketFrame::make builds its content as a
    // BetShareTicketBackground; the type of m_content no longer tells.
    static_cast<BetShareTicketBackground*>(m_content.data())->setPicture(background);
    // The identifier carries the picture's name, so the background in use can be read from the
    // widget.
    platform::ui::setAccessibilityIdentifier(m_content, "vod.evidavozide.betShare.background." + background);
    m_type->setText(QString::fromStdString(model.bulletinBetType).toUpper());

    const std::string titleImageName(titleImage(model.status));
    if (const auto picture = ResourceLookup::image(ImageResource{&R::hostingBundle(), titleImageName}, QSize(220, 64))) {
        m_header->setImage(*picture, titleImageName);
    }
    if (model.title) {
        // The biggest wins are written in gold, top to bottom.
        if (model.status == BetShareStatus::winHigh) {
            m_header->setTitle(*model.title, std::string("GradientGold1"), std::optional<std::string>("GradientGold2"));
        } else {
            m_header->setTitle(*model.title, std::string("content_White"), std::optional<std::string>());
        }
    }
    if (model.status == BetShareStatus::lost) m_header->setSubtitle(texts::subtitleLost());
    if (model.titleCaption) m_header->setCaption(*model.titleCaption);
    if (const auto phrase = catchPhraseKey(model.status)) {
        m_header->setCatchPhrase(LocalizedStringLookup::string("BetShare", std::string(*phrase), std::nullopt));
    }

    // One color, chosen by the status, serves the values of all figures; their titles in the big
    // rows stay white.
    const QColor indicator = lightColor(std::string(indicatorColor(model.status))).value_or(Qt::white);
    showFigure(m_odds, model.odds, "odds", indicator);
    showFigure(m_stake, model.stake, "stake", indicator);
    // Follows the stake itself and not its footerDisplay, so the amount is written even when the
    // stake's own footer row is hidden.
    m_amountValue->setText(model.stake ? QString::fromStdString(model.stake->value) : QString());
    showFigure(m_winnings, model.winnings, "winnings", indicator);
    showFigure(m_boostWinnings, model.boostWinnings, "boost.winnings", indicator);
    // The boost header is passed on only together with boost winnings; without them the header
    // view receives none, even if the model carries a text.
    m_header->setCombiBoost(model.boostWinnings ? model.boostHeader : std::nullopt);
    m_date->setVisible(model.firstEventDate.has_value());
    if (model.firstEventDate) m_date->setText(QString::fromStdString(*model.firstEventDate));

    // Old rows go first, since the same screen is filled again on a later appearance; otherwise
    // three bets would become six.
    BetShareTicketFrame::clear(m_betsLayout);
    for (const auto& bet : model.bets) {
        if (const auto* details = std::get_if<BetShareBetDetailsUIModel>(&bet.row)) {
            auto* cell = new BetShareDetailsTableViewCell(m_content);
            cell->configure(*details);
            m_betsLayout->addWidget(cell);
        } else if (const auto* summary = std::get_if<BetShareBetSummaryUIModel>(&bet.row)) {
            auto* cell = new BetShareSummaryTableViewCell(m_content);
            cell->configure(*summary);
            m_betsLayout->addWidget(cell);
        }
    }
    // didTapShare takes its tracking data from this copy, and a tap does nothing until it is set.
    m_model = model;
    // Comes last, because the common size depends on which rows are shown and on the values just
    // written into them.
    fitFigures();
}

// Passes on the tap without drawing anything; the picture is made when shareScreenshot is called
// on the view.
void BetShareViewController::didTapShare() {
    if (!m_model || !m_presenter) return;
    m_presenter->share(m_model->tracking);
}

// Gives a null image before viewDidLoad has built the footer, which share treats as a failure.
QImage BetShareViewController::renderTicket() {
    if (!m_footer) return {};
    return BetShareTicketFrame::picture(m_content, m_closeButton, m_shareButton, m_footer);
}

void BetShareViewController::shareScreenshot() { share(renderTicket()); }

// A null image is the sign of failure: the presenter is told and the panel does not open.
void BetShareViewController::share(const QImage& image) {
    if (image.isNull()) {
        if (m_presenter) m_presenter->onShareFailure();
        return;
    }
    BetSharePanelViewController::presentOver(*this, image, m_saveFolder, m_betSlipId);
}

void BetShareViewController::showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle) {
    // The qualifier selects the free function. Unqualified, the name would resolve to this method,
    // which takes three arguments, and the call would not compile.
    quorva::showErrorAlert(*this, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle));
}

}  // namespace quorva
