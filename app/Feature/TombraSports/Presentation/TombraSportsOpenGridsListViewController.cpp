#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsListViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListRow.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

void TombraSportsOpenGridsListViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    navigationItem().setTitle(R::string::tombraSports::navigationTabsOpenGrids());
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.openGrids"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    TombraSportsGridColors::fill(content, R::color::background_Primary());
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(16, 16, 16, 16);
    m_list->setSpacing(8);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    auto* estimator = new QPushButton(QString::fromStdString(R::string::tombraSports::navigationTabsReportEstimator()), root);
    estimator->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.openGrids.reportEstimator"));
    estimator->setMinimumHeight(44);
    estimator->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; font-weight: 700; }")
                                 .arg(TombraSportsGridColors::color(R::color::content_Secondary()).name(),
                                      TombraSportsGridColors::color(R::color::content_White()).name()));
    connect(estimator, &QPushButton::clicked, this, [this] {
        if (m_openEstimator) m_openEstimator();
    });
    layout->addWidget(estimator);
}

void TombraSportsOpenGridsListViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    reload();
}

void TombraSportsOpenGridsListViewController::reload() {
    m_grids = m_load ? m_load() : std::vector<TombraSportsGridsListUIModel>{};
    while (QLayoutItem* item = m_list->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    QWidget* content = m_list->parentWidget();
    if (m_grids.empty()) {
        auto* empty = new ZNTLabel(content);
        empty->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.openGrids.empty"));
        empty->setTextStyle(ZNTTextStyle::m_14_semibold_darkblue);
        empty->setText(QString::fromStdString(R::string::tombraSports::opengridsEmptyTitle()));
        m_list->addWidget(empty);
    }
    for (const auto& grid : m_grids) {
        auto* row = new TombraSportsGridsListRow(
            grid, QStringLiteral("vod.evidavozide.tombraSports.openGrids.") + QString::fromStdString(grid.pictoAccessibilityIdSuffix),
            content);
        connect(row, &QPushButton::clicked, this, [this, numTirInterne = grid.numTirInterne] {
            if (m_open) m_open(numTirInterne);
        });
        m_list->addWidget(row);
    }
    m_list->addStretch(1);
}

}  // namespace quorva
