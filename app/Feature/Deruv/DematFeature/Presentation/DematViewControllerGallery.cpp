// Gallery entry: the bet-slip sheet's header and tab row (cart, codes, bets) over a plain page;
// the row keeps its own gradient, green line and titles under the sheet's background; the
// badge on the bets tab once a new bet waits to be seen.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Deruv/DematFeature/Presentation/DematViewController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <memory>

namespace quorva::gallery {
namespace {

class NewBetFlag final : public DematUseCaseProtocol {
public:
    explicit NewBetFlag(bool isOn) : m_isOn(isOn) {}
    bool isNewBetIndicatorEnabled() const override { return m_isOn; }

private:
    bool m_isOn;
};

class SamplePage final : public platform::ui::ViewController {
public:
    explicit SamplePage(QString text) : m_text(std::move(text)) {}
    void loadView() override { setView(new GalleryPage(m_text)); }

private:
    QString m_text;
};

QWidget* sheet(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto demat = std::make_shared<DematViewController>(
        DematViewController::Pages{std::make_shared<SamplePage>("Mon panier"), std::make_shared<SamplePage>("Mes codes"),
                                   std::make_shared<SamplePage>("Mes paris")},
        std::make_shared<DematPresenter>(std::make_shared<NewBetFlag>(state == "new-bet-badge")), [] {});
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 360);
    window->setRootViewController(demat);
    window->makeKeyAndVisible();
    if (state == "codes-selected") demat->selectPage(DematPageIndex::myQrCodes);
    if (state == "bets-selected") demat->selectPage(DematPageIndex::myBets);
    return window;
}

const GalleryRegistration registration{
    {"Deruv", "DematSheet", {"cart-selected", "codes-selected", "bets-selected", "new-bet-badge"}, sheet}};

}  // namespace
}  // namespace quorva::gallery
