// The cart screen's clicks (bet type, one deletion, deletion of a section) from its presenter to
// the local backend's web-analytics collector.
#include "app/Feature/Deruv/CartFeature/Data/CartTrackingRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingUseCase.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"
#include "app/Feature/Privacy/Domain/OptinsMapping.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartScreenStack.h"
#include "tests/app/Feature/Tracking/CollectorBackend.h"
#include "tests/app/Feature/Tracking/TrackingTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// Percent-decodes a query: each % and its two hex digits become one byte and the rest is copied,
// so "a%20b" gives "a b". A % with fewer than two characters after it is kept as it stands.
std::string decoded(const std::string& query) {
    std::string text;
    for (std::size_t i = 0; i < query.size(); ++i) {
        if (query[i] == '%' && i + 2 < query.size()) {
            text += static_cast<char>(std::stoi(query.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += query[i];
        }
    }
    return text;
}

// Wires a real presenter, tracking use case and repository to the collector of the local backend,
// with a fake cart service behind the carts. Members are built in declaration order, which the
// initialisers rely on: directory comes before tracking, which puts its push file there, and
// cartQueue before stack, which runs on it.
class CartClicksEndToEndTest : public ::testing::Test, protected CollectorBackend {
protected:
    CartClicksEndToEndTest() {
        tracking.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::optin)));
        // Works on a copy of the stack's dependencies and swaps the tracking use case alone, so
        // this presenter acts on the same carts as the stack while its clicks go to the collector.
        auto dependencies = stack.cartDependencies;
        dependencies.trackingUseCase = std::make_shared<CartTrackingUseCase>(
            std::make_shared<CartTrackingRepository>(tracking.service->analyticsDataSource(), nullptr), stack.offerTracking);
        presenter = std::make_shared<CartPresenter>(dependencies);
        // Drops the hits collected so far, so that the first row of a test finds nothing but its
        // own click.
        collected();
        stack.offer->addSelection(1, 11, 1, 1.5);
        stack.offer->addSelection(2, 21, 1, 2.0);
        stack.boostedOffer->addCombination(5, 2.4, cartNow() + 24h);
        stack.boostedOffer->addCombination(6, 3.1, cartNow() + 24h);
    }

    // The clicks that reached the collector since the last call, as "<chapters> <name>".
    std::vector<std::string> clicks() {
        std::vector<std::string> found;
        for (const auto& hit : collected()) {
            const std::string query = decoded(hit["query"].get<std::string>());
            // Hits for another vendor and hits that are not clicks are skipped, so a page view
            // sent along with an action does not disturb the comparison.
            if (hit["vendor"] != "atinternet" || query.find("type=click") == std::string::npos) continue;
            EXPECT_NE(query.find("s2=3"), std::string::npos) << query;
            std::string line;
            // Searching with a leading & keeps "p=" from matching the end of a longer parameter
            // name. A missing chapter is left out of the line: "&chapter1=a&p=b" gives "a b".
            for (const char* key : {"chapter1=", "chapter2=", "chapter3=", "p="}) {
                const auto at = query.find(std::string("&") + key);
                if (at == std::string::npos) continue;
                const auto from = at + 1 + std::string(key).size();
                // For the last parameter find returns npos; the length is then larger than what
                // remains, and substr stops at the end of the query.
                line += (line.empty() ? "" : " ") + query.substr(from, query.find('&', from) - from);
            }
            found.push_back(line);
        }
        return found;
    }
    void pump() { cartQueue->runUntilIdle(); }

    RealmTestEnvironment environment;
    TemporaryDirectory directory;
    TrackingStack tracking{backend.url(), transport, queue, directory.path() / "push.json"};
    std::shared_ptr<platform::ManualQueue> cartQueue = std::make_shared<platform::ManualQueue>();
    CartScreenStack stack{std::make_shared<FakeServiceCartRemoteDataSource>(), cartQueue};
    std::shared_ptr<CartPresenter> presenter;
};

TEST_F(CartClicksEndToEndTest, BetTypeAndDeletions_ReachTheCollectorWithTheirSection) {
    ASSERT_TRUE(stack.add(11) && stack.add(21) && stack.addBoosted(5) && stack.addBoosted(6));
    presenter->reloadCarts(true);
    // Both ids are read before the rows run, because the deletions below change the lists and
    // finally leave no cart to read them from.
    const std::string oddsBet = stack.cartRepository->getCart()->betList.at(0).id;
    const std::string boostedBet = stack.boostedOddsCartRepository->getCart()->betList.at(0).id;

    struct Row {
        const char* name;
        std::function<void()> act;
        std::string click;
    };
    // The order matters, since the rows share the same carts. Each section starts with two bets:
    // deleting one leaves one for the "all" row, which then empties the section.
    const std::vector<Row> rows{
        {"single", [&] { presenter->didSelectBetType(UICartBetType::single); }, "menu_ebulletins mon_panier mes_selections simple"},
        {"combined", [&] { presenter->didSelectBetType(UICartBetType::combined); }, "menu_ebulletins mon_panier mes_selections combine"},
        {"multiple", [&] { presenter->didSelectBetType(UICartBetType::multiple); }, "menu_ebulletins mon_panier mes_selections multiple"},
        {"one selection", [&] { presenter->deleteBet(oddsBet, 1, UICartBetType::combined); },
         "menu_ebulletins mon_panier mes_selections delete_event"},
        {"all selections", [&] { presenter->deleteAllMySelections(); }, "menu_ebulletins mon_panier mes_selections delete_all"},
        {"one boosted odd", [&] { presenter->deleteBet(boostedBet, 0, UICartBetType::boostedodds); },
         "menu_ebulletins mon_panier cotes_boostees delete_event"},
        {"all boosted odds", [&] { presenter->deleteAllBoostedOdds(); }, "menu_ebulletins mon_panier cotes_boostees delete_all"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.act();
        pump();
        // Comparing with a list of one also catches a click that is sent twice or not at all.
        EXPECT_EQ(clicks(), std::vector<std::string>{row.click});
    }
    // The deletions must have reached the carts as well as the collector: an emptied cart is null,
    // not a cart without bets.
    EXPECT_EQ(stack.cartRepository->getCart(), nullptr);
    EXPECT_EQ(stack.boostedOddsCartRepository->getCart(), nullptr);
}

}  // namespace
}  // namespace quorva::test
