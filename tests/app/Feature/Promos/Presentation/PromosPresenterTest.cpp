/*
 * Drives a PromosPresenter through its public calls and checks what it sends to the view, the
 * tracking and the coordinator. The loading tests build a Screen, call load, then release the held
 * use case's answer with answer(), which completes the latest request and so needs a load before
 * it. Time moves only when a test advances the shared ManualQueue, so the delay before the loader
 * leaves can be checked to the millisecond. View calls are stored as values of the Call types,
 * which the tests pick out by type or by position.
 */
#include "app/Feature/Promos/Presentation/PromosPresenter.h"

#include "app/Feature/Promos/Presentation/PromosPresentationMapping.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/RecordingPromosCoordinator.h"
#include "tests/Support/RecordingView.h"

#include "designsystem/core/TextCase.h"
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

namespace Call {
// Each recorded view method has a type of its own, even without arguments, so that calls(),
// callsOf and lastOf can tell the calls apart by type alone.
struct ShowLoader {};
struct HideLoader {};
struct HideError {};
struct Filters {
    std::vector<PromosFilterUIModel> filters;
};
struct Display {
    std::vector<PromosListSection> sections;
};
struct ShowError {
    std::optional<std::string> title;
    std::string message;
    std::string buttonTitle;
    // The closure is stored and not run, so a test presses the error's button by calling it.
    std::function<void()> action;
};
}  // namespace Call

// Calls that change the screen are recorded in the order they arrive. isLoaderShown is only a
// query and leaves no record, so it can't shift the positions that tests read from calls().
class RecordingPromosView final
    : public PromosViewProtocol,
      public RecordingView<Call::ShowLoader, Call::HideLoader, Call::HideError, Call::Filters, Call::Display, Call::ShowError> {
public:
    void showLoader() override {
        // The flag is kept beside the record so that isLoaderShown answers with the state left by
        // the latest show or hide.
        loaderShown = true;
        record(Call::ShowLoader{});
    }
    void hideLoader() override {
        loaderShown = false;
        record(Call::HideLoader{});
    }
    bool isLoaderShown() const override { return loaderShown; }
    void hideError() override { record(Call::HideError{}); }
    // The record holds its own copy of the list, so a test can read it after the presenter's list
    // is gone.
    void displayFilters(const std::vector<PromosFilterUIModel>& filters) override { record(Call::Filters{filters}); }
    void display(const std::vector<PromosListSection>& sections) override { record(Call::Display{sections}); }
    void showError(const std::optional<std::string>& title, const std::string& message, const std::string& buttonTitle,
                   std::function<void()> action) override {
        record(Call::ShowError{title, message, buttonTitle, std::move(action)});
    }

    bool loaderShown = false;
};

// Holds each answer until the test releases it.
class HeldPromosUseCase final : public PromosUseCaseProtocol {
public:
    // Keeps the arguments by value next to the completion, so a request can still be inspected
    // after load has returned and after it has been answered.
    struct Request {
        PromoCategory category;
        bool refresh;
        std::optional<std::string> previewId;
        std::function<void(PromosDomainResult)> completion;
    };
    void getPromos(PromoCategory category, bool refresh, const std::optional<std::string>& previewId,
                   std::function<void(PromosDomainResult)> completion) override {
        // The completion is stored, not called, so load returns with its request still open. This
        // is what lets a test look at the screen between the request and the answer.
        requests.push_back({category, refresh, previewId, std::move(completion)});
    }
    // Unlike getPromos, this answers inside the call, always with false.
    void hasNewPromo(std::function<void(bool)> completion) override { completion(false); }
    void saveLastPromoId() override {}

    std::vector<Request> requests;
};

class RecordingPromosTracking final : public PromosTrackingUseCaseProtocol {
public:
    void trackPromosPage(PromoCategory category) override { pages.push_back(category); }
    // Joins the three arguments into one string, so a single comparison covers them all: an
    // inactive promotion "Été" in the news category gives "Été/inactif/news".
    void trackPromoClick(const std::string& title, bool isActive, PromoCategory category) override {
        clicks.push_back(title + (isActive ? "/actif/" : "/inactif/") + std::string(rawValue(category)));
    }
    std::vector<PromoCategory> pages;
    std::vector<std::string> clicks;
};

// Builds every field from the id, so an expected row can be written from the id alone: promo("p",
// false) appears as "PromoUIModel_p".
PromoDomainModel promo(std::string id, bool active) {
    return {id, active, platform::Url("https://cdn.quorva.example/" + id + ".png"), platform::Url("https://quorva.example/" + id),
            PromoActionType::webView, "Promo " + id};
}

// Members are initialized in the order they are declared, so the presenter has to stay below the
// queue, the use case and the tracking that it is built from.
struct Screen {
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<HeldPromosUseCase> useCase = std::make_shared<HeldPromosUseCase>();
    std::shared_ptr<RecordingPromosTracking> tracking = std::make_shared<RecordingPromosTracking>();
    std::shared_ptr<RecordingPromosView> view = std::make_shared<RecordingPromosView>();
    std::shared_ptr<RecordingPromosCoordinator> coordinator = std::make_shared<RecordingPromosCoordinator>();
    std::shared_ptr<PromosPresenter> presenter = std::make_shared<PromosPresenter>(useCase, tracking, queue);

    Screen() {
        // The view and the coordinator are not constructor arguments, so both must be set before a
        // test calls the presenter.
        presenter->setView(view);
        presenter->setCoordinator(coordinator);
    }
    // Completes the latest request, which stays in the list for later checks. At least one request
    // must exist, as back() on an empty vector is undefined.
    void answer(PromosDomainResult result) {
        // The completion is copied out first: running it may start another load, whose push_back
        // could move the stored requests while one of their functions is still executing.
        auto completion = useCase->requests.back().completion;
        completion(std::move(result));
    }
};

// Returns the identifiers of a section's rows in display order. The heading is itself a row and
// comes first, so one comparison covers the heading, the rows and their order.
std::vector<std::string> rowIds(const PromosListSection& section) {
    std::vector<std::string> found;
    for (const auto& row : section.elements) found.push_back(row.differenceIdentifier());
    return found;
}

// The same delay must hold for both outcomes, so the whole scenario runs once with a success and
// once with a failure, on a new Screen each time.
TEST(PromosPresenter, LoaderLeavesThreeTenthsOfASecondAfterTheAnswer) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failure" : "success");
        Screen screen;
        screen.presenter->load(PromoCategory::news, true, "P9");
        ASSERT_EQ(screen.useCase->requests.size(), 1U);
        EXPECT_TRUE(screen.useCase->requests[0].refresh);
        EXPECT_EQ(screen.useCase->requests[0].previewId, "P9");
        EXPECT_EQ(screen.tracking->pages, std::vector<PromoCategory>{PromoCategory::news});
        // Order matters here: an earlier error is taken away before the loader appears. Both calls
        // are made inside load, before any answer.
        EXPECT_TRUE(std::holds_alternative<Call::HideError>(screen.view->calls()[0]));
        EXPECT_TRUE(std::holds_alternative<Call::ShowLoader>(screen.view->calls()[1]));
        const auto filters = screen.view->lastOf<Call::Filters>()->filters;
        ASSERT_EQ(filters.size(), 5U);
        // The filter at index 3 is the one for news, so the selection follows the category given
        // to load rather than staying on the first filter.
        EXPECT_TRUE(filters[3].selected);
        EXPECT_EQ(filters[3].category, PromoCategory::news);

        if (fails) {
            screen.answer(platform::err(PromosDomainError::networkError));
        } else {
            screen.answer(platform::ok(PromosDomainModel{}));
        }
        // The answer alone must not hide the loader. The two steps that follow, 299 ms then 1 ms,
        // pin the hiding to exactly 300 ms after it.
        EXPECT_TRUE(screen.view->callsOf<Call::HideLoader>().empty());
        screen.queue->advance(std::chrono::milliseconds(299));
        EXPECT_TRUE(screen.view->callsOf<Call::HideLoader>().empty());
        screen.queue->advance(std::chrono::milliseconds(1));
        EXPECT_EQ(screen.view->callsOf<Call::HideLoader>().size(), 1U);
        // Exactly one of the two is shown: an error on failure, or the sections on success, even
        // though the model is empty.
        EXPECT_EQ(screen.view->callsOf<Call::ShowError>().size(), fails ? 1U : 0U);
        EXPECT_EQ(screen.view->callsOf<Call::Display>().size(), fails ? 0U : 1U);
    }
}

// With refresh false the loader is never shown, and the empty queue after the answer proves that
// no delayed hiding was planned either.
TEST(PromosPresenter, AFilterChangeNeitherRefreshesNorShowsTheLoader) {
    Screen screen;
    screen.presenter->load(PromoCategory::offers, false, std::nullopt);
    EXPECT_FALSE(screen.useCase->requests[0].refresh);
    EXPECT_TRUE(screen.view->callsOf<Call::ShowLoader>().empty());
    screen.answer(platform::ok(PromosDomainModel{}));
    EXPECT_EQ(screen.queue->pendingCount(), 0U) << "no loader to hide";
}

TEST(PromosPresenter, SectionsEmptyRowAndPastSectionOnlyWhenNonEmpty) {
    const struct {
        const char* name;
        PromosDomainModel promos;
        // One inner list for each expected section: its heading first, then the identifiers of its
        // rows.
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {"nothing", {}, {{"TOUTES LES PROMOS", "EmptyPromoUIModel"}}},
        {"only past", {{}, {promo("p", false)}}, {{"TOUTES LES PROMOS", "EmptyPromoUIModel"}, {"PROMOS TERMINÉES", "PromoUIModel_p"}}},
        {"both",
         {{promo("a", true), promo("b", true), promo("c", true)}, {promo("d", false), promo("e", false)}},
         {{"TOUTES LES PROMOS", "PromoUIModel_a", "PromoUIModel_b", "PromoUIModel_c"},
          {"PROMOS TERMINÉES", "PromoUIModel_d", "PromoUIModel_e"}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Screen screen;
        screen.presenter->load(PromoCategory::all, true, std::nullopt);
        // The queue is not advanced in this test, so the sections have to reach the view during
        // the answer itself, without waiting for the loader's delay.
        screen.answer(platform::ok(row.promos));
        const auto sections = screen.view->lastOf<Call::Display>()->sections;
        // The sizes must match before the loop below, which uses the same index in both lists.
        ASSERT_EQ(sections.size(), row.rows.size());
        for (std::size_t i = 0; i < sections.size(); ++i) EXPECT_EQ(rowIds(sections[i]), row.rows[i]);
        // Shimmer offsets run on across both sections.
        int expected = 0;
        for (const auto& section : sections) {
            for (const auto& element : section.elements) {
                // Headings and the empty row hold other types, so they are skipped and use up no
                // offset. In "both", a, b and c get 0, 1 and 2, then d and e get 3 and 4.
                if (const auto* model = std::get_if<PromoUIModel>(&element.value)) {
                    EXPECT_EQ(model->initialShimmerOffset, expected++);
                }
            }
        }
    }
}

// Under the current promotions, the past ones of the same category have a heading of their
// own: neither the filter's name nor the current heading.
TEST(PromosPresenter, PastSectionHeading_TellsThePastPromotionsApart_InEveryCategory) {
    // The categories come from the mapping itself, so the headings are checked for the same
    // filters that the screen offers.
    const auto filters = PromosPresentationMapping::filters(PromoCategory::all);
    ASSERT_EQ(filters.size(), 5U);
    for (const auto& filter : filters) {
        SCOPED_TRACE(filter.title);
        Screen screen;
        screen.presenter->load(filter.category, true, std::nullopt);
        // One current and one past promotion make both sections appear. Without the past one there
        // would be no second heading to compare.
        screen.answer(platform::ok(PromosDomainModel{{promo("a", true)}, {promo("p", false)}}));
        const auto sections = screen.view->lastOf<Call::Display>()->sections;
        ASSERT_EQ(sections.size(), 2U);
        const std::string current = rowIds(sections[0]).front();
        const std::string past = rowIds(sections[1]).front();
        EXPECT_NE(past, current);
        // The title is put in capitals first because headings are in capitals: against the raw
        // title, a difference of case alone would let the check pass.
        EXPECT_NE(past, ZNTDesignSystem::uppercased(filter.title, "fr_FR")) << "the filter's name alone";
    }
}

TEST(PromosPresenter, RetryLoadsAgainWithTheSameArguments) {
    Screen screen;
    screen.presenter->load(PromoCategory::products, true, "P1");
    screen.answer(platform::err(PromosDomainError::networkError));
    const auto error = screen.view->lastOf<Call::ShowError>();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->buttonTitle, R::string::common::retry());
    // Runs the button's closure as a tap would. The new request must go out within this call, as
    // its arguments are checked straight after.
    error->action();
    ASSERT_EQ(screen.useCase->requests.size(), 2U);
    EXPECT_EQ(screen.useCase->requests[1].category, PromoCategory::products);
    EXPECT_TRUE(screen.useCase->requests[1].refresh);
    EXPECT_EQ(screen.useCase->requests[1].previewId, "P1");
}

// Goes through the missing fields one at a time. The title decides only whether the click is
// tracked, while the action type and the link are both needed for anything to happen.
TEST(PromosPresenter, SelectingTracksTitledPromotionsAndOpensOnlyCompleteLinks) {
    Screen screen;
    PromoUIModel titled{"a", false, platform::Url("https://cdn.quorva.example/a.png"), platform::Url("https://quorva.example/a"),
                        PromoActionType::browser, "Été", 0};
    screen.presenter->didSelect(titled, PromoCategory::news);
    EXPECT_EQ(screen.tracking->clicks, std::vector<std::string>{"Été/inactif/news"});
    ASSERT_EQ(screen.coordinator->destinations.size(), 1U);
    EXPECT_EQ(screen.coordinator->destinations[0],
              PromosCoordinatorDestination(PromosDestination::PromoAction{PromoActionType::browser, *titled.actionUrl}));

    // Without a title the link still opens, so destinations grow to 2 while clicks stay at 1.
    auto untitled = titled;
    untitled.title.reset();
    screen.presenter->didSelect(untitled, PromoCategory::news);
    EXPECT_EQ(screen.tracking->clicks.size(), 1U);
    EXPECT_EQ(screen.coordinator->destinations.size(), 2U);

    // Each copy keeps its title and lacks one half of the action. Neither is opened nor tracked,
    // so both counts stay as they were.
    auto noType = titled;
    noType.actionType.reset();
    auto noUrl = titled;
    noUrl.actionUrl.reset();
    screen.presenter->didSelect(noType, PromoCategory::news);
    screen.presenter->didSelect(noUrl, PromoCategory::news);
    EXPECT_EQ(screen.tracking->clicks.size(), 1U);
    EXPECT_EQ(screen.coordinator->destinations.size(), 2U);
}

}  // namespace
}  // namespace quorva::test
