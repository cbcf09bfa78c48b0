#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListRow.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

const QString kPrefix = QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.");

}  // namespace

TombraSportsReportEstimatorViewController::~TombraSportsReportEstimatorViewController() {
    if (m_presenter) m_presenter->detachView();
}

void TombraSportsReportEstimatorViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    if (m_presenter) m_presenter->attachView(this);
    navigationItem().setTitle(R::string::tombraSports::navigationTabsReportEstimator());
    QWidget* root = view();
    root->setObjectName(kPrefix + QStringLiteral("list"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    TombraSportsGridColors::fill(content, R::color::background_Primary());
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(16, 12, 16, 12);
    m_list->setSpacing(8);
    scroll->setWidget(content);
    layout->addWidget(scroll);
}

void TombraSportsReportEstimatorViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    m_presenter->trackPage();
    m_presenter->loadGrids();
}

void TombraSportsReportEstimatorViewController::showSections(const std::vector<TombraSportsReportEstimatorSectionUIModel>& sections) {
    m_sections = sections;
    if (!m_list) return;
    while (QLayoutItem* item = m_list->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    QWidget* content = m_list->parentWidget();
    if (sections.empty()) {
        auto* empty = new ZNTLabel(content);
        empty->setObjectName(kPrefix + QStringLiteral("empty"));
        empty->setTextStyle(ZNTTextStyle::m_14_semibold_darkblue);
        empty->setText(QString::fromStdString(R::string::tombraSports::opengridsEmptyTitle()));
        m_list->addWidget(empty);
    }
    for (std::size_t s = 0; s < sections.size(); ++s) {
        auto* header = new ZNTLabel(content);
        header->setObjectName(kPrefix + QStringLiteral("list.section.header"));
        header->setTextStyle(ZNTTextStyle::m_16_semibold_darkblue);
        header->setText(QString::fromStdString(sections[s].title));
        m_list->addWidget(header);
        for (const auto& grid : sections[s].grids) {
            auto* row = new TombraSportsGridsListRow(
                grid, kPrefix + QStringLiteral("grid.%1.").arg(s) + QString::fromStdString(grid.pictoAccessibilityIdSuffix), content);
            connect(row, &QPushButton::clicked, this, [this, numTirInterne = grid.numTirInterne] {
                if (m_presenter) m_presenter->openGrid(numTirInterne);
            });
            m_list->addWidget(row);
        }
    }
    m_list->addStretch(1);
}

}  // namespace quorva
