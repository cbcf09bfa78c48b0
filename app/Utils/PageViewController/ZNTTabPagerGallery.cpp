// Gallery entry: the tabbed pager on its first and second tab.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "app/Utils/PageViewController/ZNTTabPager.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ViewController.h"

#include <QtWidgets/QBoxLayout>

#include <algorithm>
#include <memory>

namespace quorva::gallery {
namespace {

// A page of the tabbed pager: a title on the primary background.
class SamplePage final : public platform::ui::ViewController {
public:
    explicit SamplePage(QString title) : m_title(std::move(title)) {}
    void loadView() override {
        auto* page = new GalleryPage(m_title);
        page->addRow("Cote", page->plainLabel("1,85"));
        setView(page);
    }

private:
    QString m_title;
};

// Answers the pager's accessors from plain fields that tabPager fills in, and tells the page
// control how many pages there are and which one is current.
class SampleTabs final : public ZNTTabPager, public ZNTPageControlDataSource {
public:
    TabsSegmentedControl* segmentedControl() const override { return control; }
    ZNTPageViewController& pageViewController() const override { return *pager; }
    const std::vector<PageController>& pages() const override { return list; }
    int numberOfPages() override { return static_cast<int>(list.size()); }
    int currentPageIndex() override {
        // The position of the selected controller in the list is the page index, so "En cours"
        // gives 1. A controller that is not in the list counts as page 0.
        const auto found = std::find(list.begin(), list.end(), pager->selectedViewController());
        return found == list.end() ? 0 : static_cast<int>(found - list.begin());
    }

    // Adding the control to the layout makes the box its parent, so the box deletes it and this
    // stays a plain pointer.
    TabsSegmentedControl* control = nullptr;
    std::shared_ptr<ZNTPageViewController> pager = std::make_shared<ZNTPageViewController>();
    std::vector<PageController> list;
};

QWidget* tabPager(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* box = new QWidget;
    box->setFixedSize(390, 320);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto tabs = std::make_shared<SampleTabs>();
    tabs->control = new TabsSegmentedControl;
    tabs->control->setTabs({{"Mes grilles", std::nullopt, "tabs.grids"}, {"En cours", std::nullopt, "tabs.open"}, {"Terminées", std::nullopt, "tabs.done"}}, false);
    // Same order as the tabs above, so that index 1 is "En cours" in both lists.
    for (const char* title : {"Mes grilles", "En cours", "Terminées"}) {
        tabs->list.push_back(std::make_shared<SamplePage>(title));
    }
    tabs->pager->dataSource = tabs.get();
    tabs->pager->delegate = tabs.get();
    // Owners pin the row's height.
    tabs->control->setFixedHeight(44);
    layout->addWidget(tabs->control);
    layout->addWidget(tabs->pager->view(), 1);
    // The box is not on screen yet and its layout has not run, so the pager gets a size by hand
    // before it lays itself out.
    tabs->pager->view()->resize(390, 280);
    tabs->pager->layoutIfNeeded();
    tabs->pager->setViewController(tabs->list.front(), ZNTPageViewControllerNavigationDirection::forward, false);
    tabs->pager->setPageControlDataSource(tabs.get());
    // "first-tab" needs no branch, as the first page is already selected above.
    if (state == "second-tab") {
        tabs->selectPage(1);
    }
    // The pager and its pages live as long as the picture.
    QObject::connect(box, &QObject::destroyed, [tabs] { tabs->pager->setPageControlDataSource(nullptr); });
    return box;
}

const GalleryRegistration registration{{"DesignSystem", "TabPager", {"first-tab", "second-tab"}, tabPager}};

}  // namespace
}  // namespace quorva::gallery
