/*
 * Builds the grid page in code and fills it with the presenter's content. viewDidLoad creates the
 * widgets, viewWillAppear attaches to the presenter and asks for a load, and the presenter answers
 * through setGrid, setDescription, displaySteps and setFooter. The table does not scroll by
 * itself: fitTableHeight stretches it to its content and the outer scroll area moves the page.
 * viewDidDisappear detaches, so the presenter sends nothing more until the next appearance.
 */
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridViewController.h"

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridLevelTableViewCell.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/ImageCatalog.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QUrl>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextImageFormat>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace quorva {

namespace {

const char* const kLevelCell = "CombiBoostGridLevelTableViewCell";
// Stands where the picture goes until the text is laid out.
const QChar kPictoMark(0xFFFC);

// Plain widgets paint the Window colour and the viewports of scroll areas the Base colour, so both
// roles are set; white stands in when the resource has no colour.
void fillBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    const QColor background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white));
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CombiBoostGridViewController::CombiBoostGridViewController(std::shared_ptr<CombiBoostGridPresenter> presenter)
    : m_presenter(std::move(presenter)) {}

CombiBoostGridViewController::~CombiBoostGridViewController() {
    if (m_presenter) m_presenter->detachView();
    // The table was given this object as a raw data source pointer, so it must stop asking for
    // rows if it is still there.
    if (m_tableView) m_tableView->setDataSource(nullptr);
}

void CombiBoostGridViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    navigationItem().setTitle(R::string::combiBoost::combiBoostTitle());
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.combiBoost.grid"));
    fillBackground(root);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rootLayout->addWidget(scroll);
    auto* page = new QWidget;
    fillBackground(page);
    // The scroll area takes ownership of the page, which was made without a parent.
    scroll->setWidget(page);
    fillBackground(scroll->viewport());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 24, 16, 24);
    layout->setSpacing(12);
    // Each call appends to the layout, so the order of the calls is the order on the page.
    const auto label = [page, layout](ZNTTextStyle style) {
        auto* made = new ZNTLabel(page);
        made->setTextStyle(style);
        made->setWordWrap(true);
        layout->addWidget(made);
        return made;
    };
    m_titleLabel = label(ZNTTextStyle::f_14_black_darkblue);
    m_titleLabel->setText(std::optional<QString>(qs(R::string::combiBoost::combiBoostGridTitle())));
    m_descriptionLabel = label(ZNTTextStyle::m_12_medium_darkblue);
    layout->addSpacing(8);
    m_stepsTitleLabel = label(ZNTTextStyle::m_14_bold_darkblue);
    m_stepsTitleLabel->setText(std::optional<QString>(qs(R::string::combiBoost::combiBoostGridStepsTitle())));
    m_stepsFirstLabel = label(ZNTTextStyle::m_12_medium_darkblue);
    m_stepsSecondLabel = label(ZNTTextStyle::m_12_medium_darkblue);
    m_stepsThirdLabel = label(ZNTTextStyle::m_12_medium_darkblue);
    layout->addSpacing(8);

    auto* titles = new QHBoxLayout;
    // Same side margins as the cells, so that the titles stand above their columns.
    titles->setContentsMargins(16, 0, 16, 0);
    m_betsCountTitleLabel = new ZNTLabel(page);
    m_betsCountTitleLabel->setTextStyle(ZNTTextStyle::m_12_bold_darkblue);
    m_betsCountTitleLabel->setText(std::optional<QString>(QStringLiteral("Nombre de sélections")));
    m_boostTitleLabel = new ZNTLabel(page);
    m_boostTitleLabel->setTextStyle(ZNTTextStyle::m_12_bold_darkblue);
    m_boostTitleLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_boostTitleLabel->setText(std::optional<QString>(QStringLiteral("Boost")));
    titles->addWidget(m_betsCountTitleLabel, 1);
    titles->addWidget(m_boostTitleLabel, 1);
    layout->addLayout(titles);

    m_tableView = new platform::ui::TableView(platform::ui::TableViewStyle::plain, page);
    fillBackground(m_tableView);
    fillBackground(m_tableView->viewport());
    layout->addWidget(m_tableView);
    m_footerLabel = label(ZNTTextStyle::m_12_medium_darkblue);
    // Takes up the spare height, keeping the content at the top when the page is shorter than the
    // screen.
    layout->addStretch(1);
    setupTableView();
    // Comes last: it names labels created above, the footer's included, and would call through
    // null pointers earlier.
    setupAccessibilityIdentifiers();
}

void CombiBoostGridViewController::setupTableView() {
    m_tableView->setDataSource(this);
    m_tableView->setAllowsSelection(false);
    // Rows take their height from their content; 36 is just the estimate used until a row is
    // measured.
    m_tableView->setRowHeight(platform::ui::TableView::automaticDimension);
    m_tableView->setEstimatedRowHeight(36);
    m_tableView->registerCell<CombiBoostGridLevelTableViewCell>(kLevelCell);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No empty rows drawn below the levels.
    auto* footer = new QWidget;
    footer->setFixedHeight(0);
    m_tableView->setTableFooterView(footer);
    // The table is as tall as its rows: their measured heights replace the estimates as they
    // are laid out, and the page follows each change.
    connect(m_tableView, &platform::ui::ScrollView::contentSizeChanged, this, [this] { fitTableHeight(); });
}

// A new size of the page can change what the rows need, so the fit is checked at each layout pass.
void CombiBoostGridViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    if (m_tableView) fitTableHeight();
}

void CombiBoostGridViewController::fitTableHeight() {
    // Laying out the table or resizing it can emit contentSizeChanged, which calls this method
    // again; the flag stops that recursion.
    if (m_fitting) return;
    m_fitting = true;
    m_tableView->layoutIfNeeded();
    // Rounded up so that the last row is not cut: a content height of 250.2 gives 251.
    const int height = static_cast<int>(std::ceil(m_tableView->contentSize().height()));
    if (m_tableView->height() != height) {
        m_tableView->setFixedHeight(height);
        // Moves the footer text below the table at once instead of at a later event loop pass.
        if (QWidget* page = m_tableView->parentWidget(); page && page->layout()) page->layout()->activate();
    }
    m_fitting = false;
}

void CombiBoostGridViewController::setupAccessibilityIdentifiers() {
    const std::pair<ZNTLabel*, const char*> names[] = {
        {m_titleLabel, "vod.evidavozide.combiBoost.grid.title"},
        {m_descriptionLabel, "vod.evidavozide.combiBoost.grid.description"},
        {m_stepsTitleLabel, "vod.evidavozide.combiBoost.grid.steps.title"},
        {m_stepsFirstLabel, "vod.evidavozide.combiBoost.grid.steps.first"},
        {m_stepsSecondLabel, "vod.evidavozide.combiBoost.grid.steps.second"},
        {m_stepsThirdLabel, "vod.evidavozide.combiBoost.grid.steps.third"},
        {m_betsCountTitleLabel, "vod.evidavozide.combiBoost.grid.betsCount.title"},
        {m_boostTitleLabel, "vod.evidavozide.combiBoost.grid.boost.title"},
        {m_footerLabel, "vod.evidavozide.combiBoost.grid.boost.footer"},
    };
    for (const auto& [label, name] : names) label->setObjectName(QString::fromLatin1(name));
}

void CombiBoostGridViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Attached first, since loadGrid sends nothing without a view.
    m_presenter->attachView(this);
    m_presenter->loadGrid();
}

void CombiBoostGridViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->detachView();
}

void CombiBoostGridViewController::setGrid(const std::vector<CombiBoostGridLevelUIModel>& grid) {
    // Makes sure viewDidLoad has created the table and labels, as a setter may be called before
    // the screen is shown.
    loadViewIfNeeded();
    // Stored before the reload because the table then asks numberOfRows and cellForRow, which read
    // m_grid.
    m_grid = grid;
    m_tableView->reloadData();
    m_tableView->layoutIfNeeded();
    fitTableHeight();
}

void CombiBoostGridViewController::setDescription(const std::string& text) {
    loadViewIfNeeded();
    m_descriptionLabel->setText(std::optional<QString>(qs(text)));
}

// Builds the first step from medium text and bold values, such as level 3 and odds of 1,50, with
// the picture between two pieces of text; the other two steps take no values.
void CombiBoostGridViewController::displaySteps(std::int64_t minimumBoostedLevel, const std::string& minimumOdds) {
    loadViewIfNeeded();
    using namespace R::string::combiBoost;
    const auto medium = [](const std::string& text) { return styledText(qs(text), ZNTTextStyle::m_12_medium_darkblue); };
    const auto bold = [](const std::string& text) { return styledText(qs(text), ZNTTextStyle::m_12_bold_darkblue); };
    AttributedString first = medium(combiBoostGridStepsFirst1());
    first.append(bold(combiBoostGridStepsFirst2(minimumBoostedLevel)));
    first.append(medium(combiBoostGridStepsFirst3()));
    first.append(bold(combiBoostGridStepsFirst4(minimumOdds)));
    first.append(medium(combiBoostGridStepsFirst5()));
    first.append(medium(QString(kPictoMark).toStdString()));
    first.append(medium(combiBoostGridStepsFirst6()));
    // The picture sits in the line of text, where the mark is.
    QTextDocument document;
    first.writeTo(document);
    if (const auto path = ImageCatalog::path(R::image::combiBoostPicto())) {
        // find returns a cursor with the mark selected, and inserting the image replaces that
        // selection.
        QTextCursor cursor = document.find(QString(kPictoMark));
        if (!cursor.isNull()) {
            QTextImageFormat picto;
            // A file URL, as the HTML below keeps only this name and the label loads the picture
            // from it.
            picto.setName(QUrl::fromLocalFile(QString::fromStdString(path->string())).toString());
            picto.setWidth(16);
            picto.setHeight(16);
            picto.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            cursor.insertImage(picto);
        }
    }
    m_stepsFirstLabel->setTextFormat(Qt::RichText);
    // The explicit QLabel call bypasses ZNTLabel's own setText, so the label gets the finished
    // HTML with its inline styles.
    m_stepsFirstLabel->QLabel::setText(document.toHtml());
    m_stepsSecondLabel->setText(std::optional<QString>(qs(combiBoostGridStepsSecond())));
    m_stepsThirdLabel->setText(std::optional<QString>(qs(combiBoostGridStepsThird())));
}

void CombiBoostGridViewController::setFooter(const std::string& text) {
    loadViewIfNeeded();
    m_footerLabel->setText(std::optional<QString>(qs(text)));
}

// The section is ignored: the table has one list of rows.
int CombiBoostGridViewController::numberOfRows(platform::ui::TableView&, int) { return static_cast<int>(m_grid.size()); }

platform::ui::TableViewCell* CombiBoostGridViewController::cellForRow(platform::ui::TableView& tableView,
                                                                      platform::ui::IndexPath indexPath) {
    // An index outside m_grid gets a blank cell rather than an out-of-range read.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= m_grid.size()) return new platform::ui::TableViewCell;
    auto* cell = dynamic_cast<CombiBoostGridLevelTableViewCell*>(tableView.dequeueReusableCell(kLevelCell, indexPath));
    if (!cell) return new platform::ui::TableViewCell;
    const auto& level = m_grid[static_cast<std::size_t>(indexPath.row)];
    // A reused cell can still hold its previous row's texts, so both labels are set every time.
    cell->betsCountLabel()->setText(std::optional<QString>(qs(level.betsCount)));
    cell->boostLabel()->setText(std::optional<QString>(qs(level.boost)));
    return cell;
}

}  // namespace quorva
