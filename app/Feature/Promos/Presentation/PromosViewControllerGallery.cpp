// Gallery entry: the promotions screen in a navigation bar: every category, one category,
// loading, no current promotion, and the error view.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Promos/Presentation/PromoGalleryPicture.h"
#include "app/Feature/Promos/Presentation/PromoTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromosViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Images/RemoteImage.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"


namespace quorva::gallery {
namespace {

// One made-up promotion. The category is the raw text of a PromoCategory, active picks the current
// or the past list, and the two colours go to the drawn picture. The id also ties a row back to
// its sample when pictures are set.
struct Sample {
    const char* id;
    const char* title;
    const char* category;
    bool active;
    QColor from;
    QColor to;
};

// Three current and two past promotions. With every category shown, that gives a current section
// of four rows and a past one of three, headers included.
const Sample kSamples[] = {
    {"bienvenue", "100 € offerts", "offers", true, QColor(0x0B, 0x3D, 0x91), QColor(0x00, 0xA8, 0x6B)},
    {"appli", "La nouvelle appli", "products", true, QColor(0x5B, 0x21, 0xB6), QColor(0xDB, 0x27, 0x77)},
    {"ligue1", "Ligue 1 : les cotes boostées", "news", true, QColor(0x0E, 0x74, 0x90), QColor(0x22, 0xC5, 0x5E)},
    {"partenaire", "Notre partenaire", "partners", false, QColor(0xB4, 0x53, 0x09), QColor(0xF5, 0x9E, 0x0B)},
    {"noel", "Calendrier de l'Avent", "offers", false, QColor(0x99, 0x1B, 0x1B), QColor(0x16, 0x65, 0x34)},
};

// Draws the picture at the size asked for, so the gallery needs no download to fill a row.
QImage picture(const Sample& sample, QSize size) {
    return promoGalleryPicture(size, QString::fromUtf8(sample.title), sample.from, sample.to, 7);
}

// Answers at once with the samples of the asked category, or never, or with a failure.
class StillPromosUseCase final : public PromosUseCaseProtocol {
public:
    explicit StillPromosUseCase(std::string state) : m_state(std::move(state)) {}

    // Calls the completion before returning, so the presenter's handler runs inside load. The
    // preview id and the loader flag play no part.
    void getPromos(PromoCategory category, bool, const std::optional<std::string>&,
                   std::function<void(PromosDomainResult)> completion) override {
        // The completion is dropped uncalled, so no answer reaches the presenter and the loader is
        // never scheduled to leave.
        if (m_state == "loading") return;
        if (m_state == "error") return completion(platform::err(PromosDomainError::networkError));
        PromosDomainModel promos;
        if (m_state != "empty") {
            for (const auto& sample : kSamples) {
                // For offers this keeps "bienvenue" and "noel", one current and one past, so both
                // sections appear. For news only "ligue1" is left, and the past section is absent.
                if (category != PromoCategory::all && rawValue(category) != sample.category) continue;
                PromoDomainModel promo{sample.id, sample.active,
                                       platform::Url(std::string("https://cdn.quorva.example/promos/") + sample.id + ".png"),
                                       platform::Url("https://www.quorva.example/promos"), PromoActionType::webView,
                                       sample.title};
                (sample.active ? promos.activePromos : promos.inactivePromos).push_back(promo);
            }
        }
        // In the "empty" state both lists are empty here, which the mapping turns into a header
        // and the empty row with no past section.
        completion(platform::ok(promos));
    }
    void hasNewPromo(std::function<void(bool)> completion) override { completion(false); }
    void saveLastPromoId() override {}

private:
    std::string m_state;
};

// Does nothing on either call, so showing the gallery records no page view or click.
class SilentTracking final : public PromosTrackingUseCaseProtocol {
public:
    void trackPromosPage(PromoCategory) override {}
    void trackPromoClick(const std::string&, bool, PromoCategory) override {}
};

// States: "all" (every category, current and past), "offers" (one category), "loading",
// "empty" (no promotion at all), "error".
QWidget* promosScreen(const std::string& state) {
    // Turned off before any widget is made, so the screen is captured in its final state and not
    // midway.
    platform::ui::Animations::setEnabled(false);
    // A queue whose time moves only when advanced, so the loader's removal doesn't depend on the
    // real clock.
    auto queue = std::make_shared<platform::ManualQueue>();
    auto presenter =
        std::make_shared<PromosPresenter>(std::make_shared<StillPromosUseCase>(state), std::make_shared<SilentTracking>(), queue);
    // Only "offers" starts on a category of its own; with none given the controller falls back to
    // all.
    const auto category = state == "offers" ? std::optional(PromoCategory::offers) : std::nullopt;
    auto screen = std::make_shared<PromosViewController>(std::nullopt, category);
    // Must come before the window is shown, as the screen loads on appearing and skips the load
    // without a presenter.
    screen->setPresenter(presenter);
    auto navigation = std::make_shared<ZNTNavigationController>(screen);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 844);
    window->setRootViewController(navigation);
    // Comes before the queue is advanced, because appearing starts the load that queues the
    // loader's removal. The one second then exceeds the presenter's 300 ms delay.
    window->makeKeyAndVisible();
    // The loader stays while loading; otherwise its delayed removal runs now.
    if (state != "loading") queue->advance(std::chrono::seconds(1));
    navigation->layoutIfNeeded();
    // The cells must be laid out before the loop below, which asks for them and draws each picture
    // at its image's current size.
    screen->tableView()->layoutIfNeeded();
    const auto& sections = screen->data();
    for (std::size_t section = 0; section < sections.size(); ++section) {
        for (std::size_t row = 0; row < sections[section].elements.size(); ++row) {
            const auto* promo = std::get_if<PromoUIModel>(&sections[section].elements[row].value);
            // Null when the table has no cell there or the cell is of another kind, such as a
            // header or the empty row; the check below skips those.
            auto* cell = dynamic_cast<PromoTableViewCell*>(
                screen->tableView()->cellForRow({static_cast<int>(section), static_cast<int>(row)}));
            if (!promo || !cell) continue;
            for (const auto& sample : kSamples) {
                if (promo->id == sample.id) cell->promoImage()->setImage(picture(sample, cell->promoImage()->size()));
            }
        }
    }
    // The empty function exists for its captures: the connection keeps the navigation controller
    // and the presenter alive as long as the window, and releases them when the window is
    // destroyed. Without it they could go when this function returns.
    QObject::connect(window, &QObject::destroyed, [navigation, presenter] {});
    return window;
}

// A constant at namespace scope, so it is built during start-up without a call. The state names
// must match the texts compared above; "all" is tested nowhere, and like any unknown name gives
// the full list.
const GalleryRegistration registration{
    {"Promos", "PromosScreen", {"all", "offers", "loading", "empty", "error"}, promosScreen}};

}  // namespace
}  // namespace quorva::gallery
