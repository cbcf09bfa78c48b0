/*
 * Runs the map screen: it builds the map with the overlays floating above it, passes user actions
 * to the presenter and carries out what the presenter asks in return. A selected pin arrives as an
 * id, is looked up in m_retailers and goes to the presenter as a full model, which comes back
 * through setPinSelected and showDetails. The presenter is given the view on loading and again at
 * each appearance, and it is taken away on disappearance. The overlays are outside the root's
 * layout, so layoutOverlays has to run after a change of size or of panel visibility.
 */
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleMapViewController.h"

#include "app/Feature/PointOfSaleMap/Presentation/PointOfSalePresenter.h"
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleSettingsAlertView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ZNTAlertAppearance.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Snackbar/Snackbar.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/NavigationController.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>

#include <cmath>

namespace quorva {

namespace {

constexpr double kSelectedPinScale = 1.3;
// Approximate length of one degree of latitude, and of one degree of longitude at the equator.
constexpr double kMetresPerDegree = 111320;
constexpr int kMargin = 16;
constexpr int kCenterButtonSize = 48;

const char* identifierOf(NavigationApp app) {
    switch (app) {
    case NavigationApp::appleMaps: return "appleMaps";
    case NavigationApp::googleMaps: return "googleMaps";
    case NavigationApp::citymapper: return "citymapper";
    case NavigationApp::waze: return "waze";
    }
    // Reached only for a value outside the enumerators. Having no default case lets compilers warn
    // when a new one is not handled.
    return "";
}

// Keeps the overlays in place over the map as the root changes size.
class OverlayLayouter final : public QObject {
public:
    // Being a child of the root, the object is deleted together with the widget it watches.
    OverlayLayouter(QWidget* root, std::function<void()> layout) : QObject(root), m_layout(std::move(layout)) {
        root->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) m_layout();
        // Returning false only observes the event. Returning true would swallow it, and the root
        // would not handle its own resize.
        return false;
    }

private:
    std::function<void()> m_layout;
};

}  // namespace

PointOfSaleMapViewController::PointOfSaleMapViewController(std::shared_ptr<PointOfSalePresenterProtocol> presenter,
                                                           Dependencies dependencies)
    : m_presenter(std::move(presenter)), m_dependencies(std::move(dependencies)) {
    setTitle(R::string::menuView::pointOfSaleMapTitle());
    setHidesBottomBarWhenPushed(true);
}

void PointOfSaleMapViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.zntmap.view"));
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_mapView = new MapView(root);
    layout->addWidget(m_mapView);

    m_snackbarOverlay = new QWidget(root);
    // The overlay covers the whole map, so without this attribute it would take the clicks and
    // drags meant for the map.
    m_snackbarOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_snackbarOverlay->setObjectName(QStringLiteral("vod.evidavozide.zntmap.snackbarOverlay"));

    m_centerButton = new QPushButton(root);
    platform::ui::setAccessibilityIdentifier(m_centerButton, "vod.evidavozide.zntmap.centerUserLocation");
    m_centerButton->setFixedSize(kCenterButtonSize, kCenterButtonSize);
    m_centerButton->setIconSize(QSize(24, 24));
    m_centerButton->setCursor(Qt::PointingHandCursor);
    connect(m_centerButton, &QPushButton::clicked, this, [this] {
        if (m_presenter) m_presenter->centerOnUserLocation();
    });

    m_detailsContainer = new QWidget(root);
    m_detailsContainer->setObjectName(QStringLiteral("vod.evidavozide.zntmap.detailsContainer"));
    auto* detailsLayout = new QVBoxLayout(m_detailsContainer);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    m_detailsContainer->hide();

    connect(m_mapView, &MapView::regionDidChange, this, [this](double latitude, double longitude) {
        if (m_presenter) m_presenter->regionDidChange(latitude, longitude);
    });
    connect(m_mapView, &MapView::pinSelected, this, [this](const QString& id) {
        // Only the id travels with the signal. An id that addRetailers has not stored is ignored.
        const auto found = m_retailers.find(id.toStdString());
        if (found != m_retailers.end() && m_presenter) m_presenter->didSelect(found->second);
    });
    connect(m_mapView, &MapView::pinDeselected, this, [this](const QString& id) {
        const auto found = m_retailers.find(id.toStdString());
        if (found != m_retailers.end() && m_presenter) m_presenter->didDeselect(found->second);
    });
    new OverlayLayouter(root, [this] { layoutOverlays(); });
    // Mainland France until the presenter places the map.
    m_mapView->setRegion(PointOfSalePresenter::kFranceCentre, PointOfSalePresenter::kFranceLatitudeDelta,
                         PointOfSalePresenter::kFranceLongitudeDelta, false);
    // applyColors reads view(), so the root must be set first. The presenter is attached last,
    // once the widgets it can reach through this class exist and have their colours.
    setView(root);
    applyColors();
    attachPresenter();
}

void PointOfSaleMapViewController::attachPresenter() {
    // The aliasing constructor makes a pointer to the protocol base that shares ownership with the
    // controller itself. The controller must therefore already be held by a shared_ptr; otherwise
    // shared_from_this throws.
    if (m_presenter) m_presenter->setView(std::shared_ptr<PointOfSaleMapViewProtocol>(shared_from_this(), this));
}

void PointOfSaleMapViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // viewDidDisappear took the view away, so it has to be given back before onViewWillAppear,
    // which answers through it. This happens at each return from a screen pushed on top.
    attachPresenter();
    m_presenter->onViewWillAppear();
}

void PointOfSaleMapViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->setView({});
}

void PointOfSaleMapViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    layoutOverlays();
}

// Places the overlays from the bottom edge upwards, with the centring button resting on the panel
// when there is one. With a root of 390 by 844 and a panel 80 high, bottom starts at 843 - 16 =
// 827, the panel is 358 wide with its top at 747, bottom drops to 731 and the button goes to x
// 325, y 683. Without the panel the button's top is at 779.
void PointOfSaleMapViewController::layoutOverlays() {
    QWidget* root = view();
    if (!root || !m_mapView) return;
    const QRect area = root->rect();
    m_snackbarOverlay->setGeometry(area);
    int bottom = area.bottom() - kMargin;
    // isVisible is also false while the root is hidden, so a panel opened that early is placed by
    // a later pass, such as the one on the root's Show event.
    if (m_detailsContainer->isVisible()) {
        const int width = area.width() - 2 * kMargin;
        // The labels wrap, so the height depends on the width and must be asked for after the
        // width is known.
        const int height = m_detailsContainer->layout()->totalHeightForWidth(width);
        m_detailsContainer->setGeometry(kMargin, bottom - height, width, height);
        m_detailsContainer->raise();
        bottom -= height + kMargin;
    }
    m_centerButton->move(area.right() - kMargin - kCenterButtonSize, bottom - kCenterButtonSize);
    m_centerButton->raise();
}

// Runs at loading and at each trait change. Each colour has a fallback, so a missing resource
// still leaves a usable screen; missing pin images are passed on as null images.
void PointOfSaleMapViewController::applyColors() {
    QWidget* root = view();
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    root->setPalette(palette);
    m_mapView->setColors({ResourceLookup::color(R::color::background_Secondary()).value_or(QColor(0xAA, 0xD3, 0xDF)),
                          ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)),
                          ResourceLookup::color(R::color::content_Divider()).value_or(QColor(Qt::gray))});
    m_mapView->setPinImages(ResourceLookup::image(R::image::pointOfSalePinUnselected(), QSize(28, 36)).value_or(QImage()),
                            ResourceLookup::image(R::image::pointOfSalePinSelected(), QSize(28, 36)).value_or(QImage()));
    const QColor buttonBackground = ResourceLookup::color(R::color::background_Reverse()).value_or(QColor(Qt::darkBlue));
    // name() gives the colour as #rrggbb, so any alpha in it is dropped.
    m_centerButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-radius: 9px; }")
                                      .arg(buttonBackground.name()));
    if (const auto image = ResourceLookup::image(ImageResource{&R::hostingBundle(), "PointOfSale/geoloc"}, QSize(24, 24))) {
        m_centerButton->setIcon(QIcon(QPixmap::fromImage(*image)));
    }
    // There is no panel until the first selection; one created later takes its colours in its own
    // constructor.
    if (m_detailsPanel) m_detailsPanel->applyColors();
}

void PointOfSaleMapViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // applyColors uses the root, the map and the button without null checks, so it must not run
    // before loadView has created them.
    if (isViewLoaded()) applyColors();
}

void PointOfSaleMapViewController::setRegion(const GpsCoordinates& centre, double latitudeDelta, double longitudeDelta,
                                              bool animated) {
    if (m_mapView) m_mapView->setRegion(centre, latitudeDelta, longitudeDelta, animated);
}

void PointOfSaleMapViewController::setRegionInMeters(const GpsCoordinates& centre, double meters, bool animated) {
    const double latitudeDelta = meters / kMetresPerDegree;
    // Meridians draw together away from the equator, so the same distance spans more degrees of
    // longitude. For 2500 m at latitude 48.8566 the cosine is about 0.658, giving spans of about
    // 0.0225 degrees of latitude and 0.0341 of longitude. The floor of 0.01 keeps the divisor away
    // from zero near the poles and limits the longitude span to 100 times the latitude span.
    const double longitudeDelta = meters / (kMetresPerDegree * std::max(0.01, std::cos(centre.latitude * M_PI / 180)));
    setRegion(centre, latitudeDelta, longitudeDelta, animated);
}

void PointOfSaleMapViewController::showLoading() {
    if (!m_mapView) return;
    // Created at the first request and reused afterwards.
    if (!m_loadingIndicator) m_loadingIndicator = new HorizontalLoadingView(m_mapView);
    m_loadingIndicator->show(m_mapView);
    m_loadingIndicator->startAnimating();
}

// Calls are not counted: one hideLoading hides the indicator however many showLoading calls came
// before it. Before the first showLoading it does nothing.
void PointOfSaleMapViewController::hideLoading() {
    if (!m_loadingIndicator) return;
    m_loadingIndicator->stopAnimating();
    m_loadingIndicator->hide();
}

void PointOfSaleMapViewController::addRetailers(const std::vector<RetailerUIModel>& retailers) {
    std::vector<std::pair<std::string, GpsCoordinates>> added;
    for (const RetailerUIModel& retailer : retailers) {
        // emplace leaves an existing entry alone, so a known id gets no second pin and keeps the
        // data it first came with, even if the new copy differs. This also covers an id repeated
        // within one batch.
        if (!m_retailers.emplace(retailer.id, retailer).second) continue;
        added.emplace_back(retailer.id, retailer.gpsCoordinates);
    }
    if (!added.empty() && m_mapView) m_mapView->addPins(added);
}

void PointOfSaleMapViewController::showSearchError() {
    Snackbar::show(QString::fromStdString(R::string::pointOfSaleMap::errorMessage()), m_snackbarOverlay);
}

void PointOfSaleMapViewController::setPinSelected(const std::string& retailerId, bool selected) {
    if (!m_mapView) return;
    // Starting from the current scale avoids a jump when the selection changes during an
    // animation. A pin deselected on its way up at 1.15 shrinks from 1.15 to 1.0 rather than from
    // 1.3.
    const double from = m_mapView->pinScale(retailerId);
    const double to = selected ? kSelectedPinScale : 1.0;
    QPointer<MapView> map = m_mapView;
    platform::ui::Animations::animate(
        m_mapView, 0.3, [map, retailerId, from, to](double t) { map->setPinScale(retailerId, from + (to - from) * t); },
        QEasingCurve::InOutQuad, [map, retailerId, to](bool) {
            // The flag is ignored: whatever its value, the pin is put at its exact target scale.
            if (map) map->setPinScale(retailerId, to);
        });
}

void PointOfSaleMapViewController::showDetails(const RetailerUIModel& retailer) {
    if (m_detailsPanel) {
        // deleteLater destroys the old panel only once control is back in the event loop. It is
        // taken out of the layout and hidden now so that layoutOverlays measures the new panel
        // alone.
        m_detailsContainer->layout()->removeWidget(m_detailsPanel);
        m_detailsPanel->hide();
        m_detailsPanel->deleteLater();
    }
    // The callbacks are stored in a panel that lives inside this controller's view. A shared
    // pointer in them would form a cycle and keep the controller alive.
    std::weak_ptr<platform::ui::ViewController> weak = weak_from_this();
    m_detailsPanel = new PointOfSaleDetailsView(
        {[weak](const RetailerUIModel& tapped) {
             if (const auto self = std::static_pointer_cast<PointOfSaleMapViewController>(weak.lock())) {
                 if (self->m_presenter) self->m_presenter->navigateToRetailer(tapped);
             }
         },
         [weak] {
             if (const auto self = std::static_pointer_cast<PointOfSaleMapViewController>(weak.lock())) {
                 // Closing does not hide the panel directly. It deselects the pin, and hideDetails
                 // comes from the presenter's didDeselect, so pin and panel return to rest
                 // together.
                 if (self->m_mapView) self->m_mapView->deselectPin();
             }
         }},
        m_detailsContainer);
    m_detailsPanel->configure(retailer);
    m_detailsContainer->layout()->addWidget(m_detailsPanel);
    // The container has to be shown before the layout pass, which skips a panel that is not
    // visible.
    m_detailsContainer->show();
    layoutOverlays();
}

void PointOfSaleMapViewController::hideDetails() {
    // The panel object is kept until the next showDetails replaces it; only its container is
    // hidden, and the button moves back down.
    m_detailsContainer->hide();
    layoutOverlays();
}

// Offers the navigation services in a fixed order, leaving out those whose link cannot be parsed
// or whose required scheme has no handler, and opens the chosen link from the action's handler.
void PointOfSaleMapViewController::showNavigationChoices(const RetailerUIModel& retailer) {
    auto sheet = std::make_shared<platform::ui::AlertController>(
        std::nullopt, R::string::pointOfSaleMap::navigationActionSheetMessage(), platform::ui::AlertControllerStyle::actionSheet);
    sheet->setAppearance(ZNTAlertAppearance::current());
    const LogCallSite site{__FILE__, "navigateToRetailer(retailer:sourceButton:)", __LINE__};
    for (const NavigationApp app : {NavigationApp::appleMaps, NavigationApp::googleMaps, NavigationApp::citymapper, NavigationApp::waze}) {
        const std::string link = navigationLink(app, retailer.destination());
        const std::string title = navigationTitle(app);
        DLog::debug([link] { return "navigation URL: " + link; }, site);
        const auto url = platform::Url::fromString(link);
        if (!url) {
            DLog::warning("Unable to build or open navigation URL for: " + link + ",\n" + title + " option will not be displayed", site);
            continue;
        }
        // The services reached only through their own application need its handler.
        if (const auto scheme = navigationScheme(app)) {
            // With no hasSchemeHandler supplied, a service that needs a scheme is left out, while
            // those that need none are still offered.
            if (!m_dependencies.hasSchemeHandler || !m_dependencies.hasSchemeHandler(*scheme)) continue;
        }
        platform::ui::AlertAction action;
        action.title = title;
        action.accessibilityIdentifier = std::string("vod.evidavozide.zntmap.navigation.") + identifierOf(app);
        // The opener and the parsed link are copied into the handler, which runs after this loop
        // has ended and does not use the controller.
        action.handler = [openUrl = m_dependencies.openUrl, url = *url](const platform::ui::AlertAction&) {
            if (openUrl) openUrl(url);
        };
        sheet->addAction(std::move(action));
    }
    // Added whatever the loop left out, so the sheet has at least one action.
    platform::ui::AlertAction cancel;
    cancel.title = R::string::common::cancel();
    cancel.style = platform::ui::AlertActionStyle::cancel;
    cancel.accessibilityIdentifier = "vod.evidavozide.zntmap.navigation.cancel";
    sheet->addAction(std::move(cancel));
    present(sheet, true);
}

void PointOfSaleMapViewController::showLocationSettingsPopup() {
    auto* popup = ZNTBaseAlertView::make<PointOfSaleSettingsAlertView>();
    std::weak_ptr<platform::ui::ViewController> weak = weak_from_this();
    // The settings screen is built only when the button is used, and only if the controller is
    // still alive and sits in a navigation stack that can receive it.
    popup->setOnGoToSettings([weak, make = m_dependencies.makePositionSettings] {
        const auto self = weak.lock();
        auto* stack = self ? self->navigationController() : nullptr;
        if (stack && make) stack->pushViewController(make(), true);
    });
    ZNTAlertViewManager::show(popup);
}

}  // namespace quorva
