/*
 * Shows the open grids in one list with a fixed button under it, and hands taps to the callbacks
 * given at construction. The widgets are built once, when the view loads; the rows are read again
 * through the load callback before each appearance. The list widget must exist before the first
 * reload, which uses it without a check.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsListViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListView.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QPushButton>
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
    m_list = new TombraSportsGridsListView(
        QStringLiteral("vod.evidavozide.tombraSports.openGrids."),
        [this](const TombraSportsGridsListUIModel& grid) {
            // Calling an empty std::function throws, so a page built without this callback ignores
            // the tap.
            if (m_open) m_open(grid.numTirInterne);
        },
        root);
    // The stretch gives the list all the height the button leaves, so the button stays at the
    // bottom however few rows there are.
    layout->addWidget(m_list, 1);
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
    // Without a loader the list is emptied rather than left with old rows. The copy kept here is
    // what grids() returns.
    m_grids = m_load ? m_load() : std::vector<TombraSportsGridsListUIModel>{};
    m_list->showSections({{{}, QStringLiteral("vod.evidavozide.tombraSports.openGrids."), m_grids}});
}

}  // namespace quorva
