#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareViewController.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePanelViewController.h"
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
const QColor kPaperText(0x0B, 0x1F, 0x3A);

std::optional<QColor> lightColor(const std::string& name) {
    return ResourceLookup::color(ColorResource{&R::hostingBundle(), name}, Appearance::light);
}

constexpr double kTitleFontSize = 116;
constexpr double kFigureFontSize = 20;

QFont face(ZNTDesignSystem::ZNTFont font, double size, const QFont& fallback) {
    QFont made = ZNTDesignSystem::ZNTFontRegistry::font(font, size).value_or(fallback);
    made.setPixelSize(std::max(1, static_cast<int>(size)));
    return made;
}

// The size at which the text fits the width on one line, from `size` down to `minimum`.
double fittedSize(const QString& text, const QFont& font, double size, int width, double minimum) {
    QFont probe = font;
    probe.setPixelSize(static_cast<int>(size));
    const int advance = QFontMetrics(probe).horizontalAdvance(text);
    if (advance <= width || advance <= 0) return size;
    return std::max(minimum, std::floor(size * width / advance));
}


QWidget* detailsRow(QWidget* parent, const BetShareBetDetailsUIModel& bet) {
    auto* row = new QWidget(parent);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 6, 0, 6);
    grid->setHorizontalSpacing(8);
    auto* title = BetShareTicketFrame::label(row, "vod.evidavozide.betShare.bet.title", ZNTTextStyle::m_12_bold_darkblue, kPaperText);
    title->setText(QString::fromStdString(bet.title));
    auto* index = BetShareTicketFrame::label(row, "vod.evidavozide.betShare.bet.index", ZNTTextStyle::m_12_medium_darkblue, kPaperText);
    index->setText(QString::fromStdString(bet.indexList));
    auto* outcome = BetShareTicketFrame::label(row, "vod.evidavozide.betShare.bet.outcome", ZNTTextStyle::m_12_medium_darkblue, kPaperText);
    outcome->setText(QString::fromStdString(bet.outcome));
    auto* odds = BetShareTicketFrame::label(row, "vod.evidavozide.betShare.bet.odds", ZNTTextStyle::m_12_bold_darkblue, kPaperText);
    odds->setText(QString::fromStdString(bet.odds));
    odds->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(index, 1, 0);
    grid->addWidget(outcome, 1, 1);
    grid->addWidget(odds, 1, 2);
    grid->setColumnStretch(1, 1);
    return row;
}

QWidget* summaryRow(QWidget* parent, const BetShareBetSummaryUIModel& summary) {
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(6);
    auto* line = new QHBoxLayout;
    auto* stake = BetShareTicketFrame::label(row, "vod.evidavozide.betShare.bet.summary.stake", ZNTTextStyle::m_12_medium_darkblue, kPaperText);
    stake->setText(QString::fromStdString(summary.stake));
    auto* title = BetShareTicketFrame::label(row, "vod.evidavozide.betShare.bet.summary.winnings.title", ZNTTextStyle::m_12_medium_darkblue, kPaperText);
    title->setText(QString::fromStdString(summary.winningsTitle));
    title->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* value = BetShareTicketFrame::label(row, "vod.evidavozide.betShare.bet.summary.winnings.value", ZNTTextStyle::m_12_bold_darkblue, kPaperText);
    value->setText(QString::fromStdString(summary.winningsValue));
    line->addWidget(stake, 1);
    line->addWidget(title);
    line->addWidget(value);
    column->addLayout(line);
    if (summary.displaySeparator) {
        auto* separator = new QWidget(row);
        separator->setFixedHeight(1);
        separator->setAutoFillBackground(true);
        QPalette palette = separator->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 0, 40));
        separator->setPalette(palette);
        column->addWidget(separator);
    }
    return row;
}

}  // namespace

BetShareViewController::BetShareViewController(std::shared_ptr<BetSharePresenterProtocol> presenter, std::string betSlipId,
                                               BetSlipType betSlipType, QString saveFolder)
    : m_presenter(std::move(presenter)),
      m_betSlipId(std::move(betSlipId)),
      m_betSlipType(std::move(betSlipType)),
      m_saveFolder(std::move(saveFolder)) {}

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
    m_shareButton = frame.shareButton;
    QObject::connect(m_closeButton, &QPushButton::clicked, m_closeButton, [this] { dismiss(true); });
    QObject::connect(m_shareButton, &QPushButton::clicked, m_shareButton, [this] { didTapShare(); });

    // Header: title picture, figure, caption, subtitle, catch phrase, combi boost.
    m_headerImage = new QLabel(content);
    m_headerImage->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_headerImage);
    m_title = BetShareTicketFrame::label(content, "vod.evidavozide.betShare.header.title", ZNTTextStyle::fc_50_blackitalic_white);
    m_title->setFont(face(ZNTDesignSystem::ZNTFont::velmoraCompactBlackItalic, kTitleFontSize, m_title->font()));
    m_title->setWordWrap(false);
    // Its one line shrinks to the ticket's width rather than widen the ticket.
    m_title->setMinimumWidth(1);
    m_titleCaption = BetShareTicketFrame::label(content, "vod.evidavozide.betShare.header.title.caption", ZNTTextStyle::fc_16_blackitalic_white);
    m_subtitle = BetShareTicketFrame::label(content, "vod.evidavozide.betShare.header.subtitle", ZNTTextStyle::fc_20_blackitalic_white);
    m_catchPhrase = BetShareTicketFrame::label(content, "vod.evidavozide.betShare.header.catchPhrase", ZNTTextStyle::m_16_semibold_white);
    m_combiBoost = BetShareTicketFrame::label(content, "vod.evidavozide.betShare.header.combiBoost", ZNTTextStyle::m_14_bold_white);
    for (ZNTLabel* header : {m_title.data(), m_titleCaption.data(), m_subtitle.data(), m_catchPhrase.data(), m_combiBoost.data()}) {
        header->setTextAlignment(Qt::AlignCenter);
        header->hide();
        layout->addWidget(header);
    }

    // The paper: bet type, the bets' table.
    auto* paper = new BetSharePaper(content);
    auto* paperLayout = new QVBoxLayout(paper);
    paperLayout->setContentsMargins(16, 14, 16, 14);
    paperLayout->setSpacing(6);
    m_type = BetShareTicketFrame::label(paper, "vod.evidavozide.betShare.type", ZNTTextStyle::m_14_bold_darkblue, kPaperText);
    paperLayout->addWidget(m_type);
    auto* columns = new QHBoxLayout;
    const auto column = [&](const char* identifier, const std::string& text) {
        auto* made = BetShareTicketFrame::label(paper, identifier, ZNTTextStyle::m_10_semibold_darkblue, kPaperText);
        made->setText(QString::fromStdString(text).toUpper());
        return made;
    };
    columns->addWidget(column("vod.evidavozide.betShare.bets.header.index", texts::betsHeaderIndex()));
    columns->addWidget(column("vod.evidavozide.betShare.bets.header.outcome", texts::betsHeaderOutcome()), 1);
    auto* oddsHeader = column("vod.evidavozide.betShare.bets.header.odds", texts::odds());
    oddsHeader->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    columns->addWidget(oddsHeader);
    paperLayout->addLayout(columns);
    m_betsLayout = new QVBoxLayout;
    m_betsLayout->setSpacing(0);
    paperLayout->addLayout(m_betsLayout);
    layout->addWidget(paper);
    content->setBandAnchor(paper);

    // The big figures under the paper.
    m_summary = new QWidget(content);
    auto* summaryLayout = new QVBoxLayout(m_summary);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->setSpacing(8);
    for (Figure* figure : {&m_odds, &m_stake, &m_winnings}) {
        auto* row = new QWidget(m_summary);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        figure->infoTitle = BetShareTicketFrame::label(row, nullptr, ZNTTextStyle::m_14_bold_white);
        figure->infoTitle->setFont(face(ZNTDesignSystem::ZNTFont::velmoraCompactBlackItalic, kFigureFontSize, figure->infoTitle->font()));
        figure->infoValue = BetShareTicketFrame::label(row, nullptr, ZNTTextStyle::fc_20_blackitalic_white);
        figure->infoValue->setFont(face(ZNTDesignSystem::ZNTFont::velmoraBlackItalic, kFigureFontSize, figure->infoValue->font()));
        figure->infoValue->setWordWrap(false);
        figure->infoValue->setMinimumWidth(1);
        figure->infoValue->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(figure->infoTitle, 1);
        line->addWidget(figure->infoValue);
        figure->infoRow = row;
        summaryLayout->addWidget(row);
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
    auto* download = BetShareTicketFrame::label(m_footer, "vod.evidavozide.betShare.footer.download", ZNTTextStyle::fc_16_blackitalic_white);
    download->setText(QString::fromStdString(texts::download()));
    footerLayout->addWidget(download);
    auto* arjel = BetShareTicketFrame::label(m_footer, "vod.evidavozide.betShare.arjel.label", ZNTTextStyle::m_10_semibold_white);
    arjel->setText(QString::fromStdString(texts::arjel()).toUpper());
    footerLayout->addWidget(arjel);
    layout->addWidget(m_footer);
    layout->addStretch(1);
    scroll->setWidget(content);
    // The figures fit the ticket's width, and the gold follows the title's size.
    content->installEventFilter(this);
    m_title->installEventFilter(this);
}

bool BetShareViewController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_content) fitFigures();
    if (event->type() == QEvent::Resize && watched == m_title) paintTitle();
    return ViewController::eventFilter(watched, event);
}

void BetShareViewController::fitFigures() {
    if (!m_content) return;
    const int width = m_content->width() - 2 * kMargin;
    if (width <= 0) return;
    // The title shrinks to one line; the three values share the smallest size any of them
    // needs, never under half their size, while their titles keep theirs.
    const QFont titleFont = face(ZNTDesignSystem::ZNTFont::velmoraCompactBlackItalic, kTitleFontSize, m_title->font());
    const QString title = m_title->text().value_or(QString());
    m_title->setFont(face(ZNTDesignSystem::ZNTFont::velmoraCompactBlackItalic,
                          fittedSize(title, titleFont, kTitleFontSize, width, 1), m_title->font()));
    double values = kFigureFontSize;
    for (const Figure* figure : {&m_winnings, &m_odds, &m_stake}) {
        if (!figure->infoValue || !figure->infoRow || figure->infoRow->isHidden()) continue;
        const int room = width - figure->infoTitle->sizeHint().width() - 12;
        const QFont valueFont = face(ZNTDesignSystem::ZNTFont::velmoraBlackItalic, kFigureFontSize, figure->infoValue->font());
        values = std::min(values, fittedSize(figure->infoValue->text().value_or(QString()), valueFont, kFigureFontSize,
                                             std::max(1, room), kFigureFontSize / 2));
    }
    for (const Figure* figure : {&m_winnings, &m_odds, &m_stake}) {
        if (figure->infoValue) {
            figure->infoValue->setFont(face(ZNTDesignSystem::ZNTFont::velmoraBlackItalic, values, figure->infoValue->font()));
        }
    }
}

void BetShareViewController::paintTitle() {
    if (!m_title) return;
    if (!m_titleGold) {
        m_title->setTextColor(m_titleColor);
        return;
    }
    // A vertical gold gradient over the text's line, top to bottom.
    const QFontMetrics metrics(m_title->font());
    const double top = (m_title->height() - metrics.height()) / 2.0;
    QLinearGradient gradient(0, top, 0, top + metrics.height());
    gradient.setColorAt(0, m_titleGold->first);
    gradient.setColorAt(1, m_titleGold->second);
    QPalette palette = m_title->palette();
    palette.setBrush(QPalette::WindowText, QBrush(gradient));
    m_title->setPalette(palette);
}

void BetShareViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    m_presenter->setView(std::weak_ptr<BetShareViewProtocol>(std::static_pointer_cast<BetShareViewController>(shared_from_this())));
    m_presenter->load(m_betSlipId, m_betSlipType);
}

void BetShareViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->setView({});
}

void BetShareViewController::showFigure(Figure& figure, const std::optional<BetShareInfoUIModel>& info, const char* suffix,
                                        const QColor& valueColor) {
    if (figure.infoRow) figure.infoRow->setVisible(info.has_value());
    if (figure.footerRow) figure.footerRow->setVisible(info && info->footerDisplay);
    if (!info) return;
    if (figure.infoTitle) {
        figure.infoTitle->setText(QString::fromStdString(info->title));
        figure.infoTitle->setObjectName(QStringLiteral("vod.evidavozide.betShare.summary.title.") + QString::fromLatin1(suffix));
        figure.infoValue->setText(QString::fromStdString(info->value).toUpper());
        figure.infoValue->setTextColor(valueColor);
        figure.infoValue->setObjectName(QStringLiteral("vod.evidavozide.betShare.summary.value.") + QString::fromLatin1(suffix));
    }
    figure.footerTitle->setText(QString::fromStdString(info->title));
    figure.footerValue->setText(QString::fromStdString(info->value));
}

void BetShareViewController::display(const BetShareUIModel& model) {
    if (!m_content) return;
    const std::string background(backgroundImage(model.status));
    static_cast<BetShareTicketBackground*>(m_content.data())->setPicture(background);
    platform::ui::setAccessibilityIdentifier(m_content, "vod.evidavozide.betShare.background." + background);
    m_type->setText(QString::fromStdString(model.bulletinBetType).toUpper());

    const std::string titleImageName(titleImage(model.status));
    if (const auto picture = ResourceLookup::image(ImageResource{&R::hostingBundle(), titleImageName}, QSize(220, 64))) {
        m_headerImage->setPixmap(QPixmap::fromImage(*picture));
        m_headerImage->setObjectName(QString::fromStdString("vod.evidavozide.betShare.header.image." + titleImageName));
    }
    m_title->setVisible(model.title.has_value());
    if (model.title) {
        m_title->setText(QString::fromStdString(*model.title).toUpper());
        // The biggest wins are written in gold, top to bottom; without its second colour the
        // gold is plain, and without the first the title is white.
        m_titleGold.reset();
        if (model.status == BetShareStatus::winHigh) {
            m_titleColor = lightColor("GradientGold1").value_or(Qt::white);
            if (const auto bottom = lightColor("GradientGold2")) m_titleGold = std::make_pair(m_titleColor, *bottom);
        } else {
            m_titleColor = lightColor("content_White").value_or(Qt::white);
        }
        paintTitle();
    }
    m_subtitle->setVisible(model.status == BetShareStatus::lost);
    if (model.status == BetShareStatus::lost) m_subtitle->setText(QString::fromStdString(texts::subtitleLost()));
    m_titleCaption->setVisible(model.titleCaption.has_value());
    if (model.titleCaption) m_titleCaption->setText(QString::fromStdString(*model.titleCaption).toUpper());
    const auto phrase = catchPhraseKey(model.status);
    m_catchPhrase->setVisible(phrase.has_value());
    if (phrase) {
        const std::string text = LocalizedStringLookup::string("BetShare", std::string(*phrase), std::nullopt);
        m_catchPhrase->setText(QString::fromStdString(text));
    }

    const QColor indicator = lightColor(std::string(indicatorColor(model.status))).value_or(Qt::white);
    showFigure(m_odds, model.odds, "odds", indicator);
    showFigure(m_stake, model.stake, "stake", indicator);
    m_amountValue->setText(model.stake ? QString::fromStdString(model.stake->value) : QString());
    showFigure(m_winnings, model.winnings, "winnings", indicator);
    showFigure(m_boostWinnings, model.boostWinnings, "boost.winnings", indicator);
    m_combiBoost->setVisible(model.boostWinnings && model.boostHeader);
    if (model.boostHeader) m_combiBoost->setText(QString::fromStdString(*model.boostHeader));
    m_date->setVisible(model.firstEventDate.has_value());
    if (model.firstEventDate) m_date->setText(QString::fromStdString(*model.firstEventDate));

    BetShareTicketFrame::clear(m_betsLayout);
    for (const auto& bet : model.bets) {
        if (const auto* details = std::get_if<BetShareBetDetailsUIModel>(&bet.row)) {
            m_betsLayout->addWidget(detailsRow(m_content, *details));
        } else if (const auto* summary = std::get_if<BetShareBetSummaryUIModel>(&bet.row)) {
            m_betsLayout->addWidget(summaryRow(m_content, *summary));
        }
    }
    m_model = model;
    fitFigures();
}

void BetShareViewController::didTapShare() {
    if (!m_model || !m_presenter) return;
    m_presenter->share(m_model->tracking);
}

QImage BetShareViewController::renderTicket() {
    if (!m_footer) return {};
    return BetShareTicketFrame::picture(m_content, m_closeButton, m_shareButton, m_footer);
}

void BetShareViewController::shareScreenshot() { share(renderTicket()); }

void BetShareViewController::share(const QImage& image) {
    if (image.isNull()) {
        if (m_presenter) m_presenter->onShareFailure();
        return;
    }
    BetSharePanelViewController::presentOver(*this, image, m_saveFolder, m_betSlipId);
}

void BetShareViewController::showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle) {
    quorva::showErrorAlert(*this, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle));
}

}  // namespace quorva
