// The map presenter over a recording view: where the map opens, what each search answer shows,
// the selection and its panel, the navigation tap and the position pop-up.
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSalePresenter.h"

#include "tests/Support/Fakes/RecordingPointOfSaleMapView.h"
#include "tests/Support/Fakes/RecordingPointOfSaleTracking.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using Lines = std::vector<std::string>;

// Keeps each request's completion for the test to answer.
class HeldPointOfSaleUseCase final : public PointOfSaleUseCaseProtocol {
public:
    // Answers nothing by itself. A test picks the moment and the result by calling searches[i],
    // and centres[i] holds the centre of that same search.
    void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) override {
        centres.push_back(centre);
        searches.push_back(std::move(onResult));
    }
    void getUserLocation(std::function<void(UserLocationResult)> onResult) override { positions.push_back(std::move(onResult)); }

    std::vector<GpsCoordinates> centres;
    std::vector<std::function<void(RetailerResult)>> searches;
    std::vector<std::function<void(UserLocationResult)>> positions;
};

// The access as the platform would report it: `reportOnRequest` is what a request finds, or
// nothing when it finds the status unchanged.
class ScriptedAuthorization final : public LocationAuthorizationProtocol {
public:
    bool isAllowed() const override { return allowed; }
    void requestWhenInUse(std::function<void(bool)> onChange) override {
        ++requests;
        // Kept even when nothing is reported, as when the real access finds the status unchanged.
        callback = std::move(onChange);
        // The report comes inside the request, before requestWhenInUse returns, so the presenter
        // has to cope with being called back at once.
        if (reportOnRequest) callback(*reportOnRequest);
    }

    bool allowed = false;
    std::optional<bool> reportOnRequest;
    std::function<void(bool)> callback;
    int requests = 0;
};

// Latitude and longitude are text because the data model holds them as received. That lets a test
// pass a position that is no number.
ZNTRetailerDataModel retailer(std::string id, std::string latitude, std::string longitude) {
    ZNTRetailerDataModel made;
    made.id = std::move(id);
    made.name = "Bar & Tabac";
    made.address = "12 rue de la Paix";
    made.latitude = std::move(latitude);
    made.longitude = std::move(longitude);
    return made;
}

// One presenter with its recording neighbours, made afresh in each case so that calls and reports
// start empty.
struct Screen {
    std::shared_ptr<HeldPointOfSaleUseCase> useCase = std::make_shared<HeldPointOfSaleUseCase>();
    std::shared_ptr<test::RecordingPointOfSaleTracking> tracking = std::make_shared<test::RecordingPointOfSaleTracking>();
    std::shared_ptr<ScriptedAuthorization> authorization = std::make_shared<ScriptedAuthorization>();
    std::shared_ptr<PointOfSalePresenter> presenter =
        std::make_shared<PointOfSalePresenter>(useCase, tracking, authorization);
    std::shared_ptr<test::RecordingPointOfSaleMapView> view = std::make_shared<test::RecordingPointOfSaleMapView>();

    // The presenter can be used as soon as a Screen exists. A test that wants it without a view
    // takes the view away with setView({}).
    Screen() { presenter->setView(view); }
};

// Covers what happens between the screen appearing and the first region shown. With access already
// given the position is asked for directly; otherwise the access is requested first, and its
// report decides between the player's position, mainland France and leaving the map alone.
TEST(PointOfSalePresenterTest, WhereTheMapOpens_ByTheAccessToThePosition) {
    struct Case {
        const char* name;
        bool allowed;
        std::optional<bool> report;
        // The answer given to the position request. Nothing here means that the presenter must not
        // ask for a position at all, which is checked too.
        std::optional<UserLocationResult> position;
        Lines shown;
    };
    const GpsCoordinates paris{48.8566, 2.3522};
    const std::vector<Case> cases{
        {"allowed: around the player", true, std::nullopt, paris, {"region 48.8566,2.3522 1000m animated"}},
        {"first report refuses: mainland France", false, false, std::nullopt, {"region 46.9,1.8 9.8x14"}},
        {"first report allows: around the player", false, true, paris, {"region 48.8566,2.3522 1000m animated"}},
        {"status unchanged: the map stays", false, std::nullopt, std::nullopt, {}},
        {"allowed but refused at the fix: the pop-up", true, std::nullopt, UserLocationError::denied, {"settings popup"}},
        {"allowed but no fix: nothing", true, std::nullopt, UserLocationError::failure, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        screen.authorization->allowed = c.allowed;
        screen.authorization->reportOnRequest = c.report;
        screen.presenter->onViewWillAppear();
        // The access is requested only when it is not already given.
        EXPECT_EQ(screen.authorization->requests, c.allowed ? 0 : 1);
        if (c.position) {
            ASSERT_EQ(screen.useCase->positions.size(), 1u);
            // Answers only now, after onViewWillAppear has returned, as the real position would
            // come later.
            screen.useCase->positions[0](*c.position);
        } else {
            EXPECT_TRUE(screen.useCase->positions.empty());
        }
        // In the unchanged case the list is empty: no report came, so the map keeps the region it
        // had.
        EXPECT_EQ(screen.view->calls, c.shown);
        EXPECT_EQ(screen.tracking->reports, Lines{"page"}) << "one page view at each appearance";
    }
}

TEST(PointOfSalePresenterTest, EachAnswerOfASearch) {
    struct Case {
        const char* name;
        RetailerResult answer;
        Lines shown;
    };
    // Text is read up to the first character that cannot belong to the number: "48,85" gives 48
    // and " 2.5x" gives 2.5, while "abc" and "" give 0. Such shops are still added. The search
    // that moved too little ends its loading without an error, since nothing went wrong.
    const std::vector<Case> cases{
        {"shops, positions read as far as they form a number",
         std::vector<ZNTRetailerDataModel>{retailer("1", "48.8566", "2.3522"), retailer("2", "48,85", " 2.5x"),
                                           retailer("3", "abc", "")},
         {"loading", "loaded", "add 1@48.8566,2.3522 2@48,2.5 3@0,0"}},
        {"no shop", std::vector<ZNTRetailerDataModel>{}, {"loading", "loaded", "add"}},
        {"server status", RetailerResultError::apiStatus, {"loading", "loaded", "error"}},
        {"no network", RetailerResultError::noInternet, {"loading", "loaded", "error"}},
        {"unreadable answer", RetailerResultError::malformedJson, {"loading", "loaded", "error"}},
        {"moved too little", RetailerResultError::notFarEnough, {"loading", "loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        screen.presenter->regionDidChange(48.8566, 2.3522);
        ASSERT_EQ(screen.useCase->searches.size(), 1u);
        EXPECT_EQ(screen.useCase->centres[0], (GpsCoordinates{48.8566, 2.3522}));
        // "loading" was recorded when the region changed. What follows it in the expected lines
        // comes from this answer.
        screen.useCase->searches[0](c.answer);
        EXPECT_EQ(screen.view->calls, c.shown);
    }
}

TEST(PointOfSalePresenterTest, AnswersAfterTheScreenLeftOrThePresenterWentChangeNothing) {
    Screen screen;
    screen.presenter->regionDidChange(48.8566, 2.3522);
    screen.presenter->centerOnUserLocation();
    // Takes the view away while a search and a position request are both waiting, so the two
    // answers below find no screen to update.
    screen.presenter->setView({});
    screen.useCase->searches[0](RetailerResultError::noInternet);
    screen.useCase->positions[0](GpsCoordinates{48.8566, 2.3522});
    EXPECT_EQ(screen.view->calls, Lines{"loading"});

    // The same view comes back, and its record still holds the "loading" of the first search.
    screen.presenter->setView(screen.view);
    screen.presenter->regionDidChange(45.764, 4.8357);
    // A copy of the completion, called once the presenter is gone.
    auto search = screen.useCase->searches[1];
    // Drops the only owner the test holds. The completion must neither keep the presenter alive
    // nor reach into it afterwards.
    screen.presenter.reset();
    search(std::vector<ZNTRetailerDataModel>{retailer("1", "45.76", "4.83")});
    // The second "loading" belongs to the new search. Neither "loaded" nor "add" follows, although
    // the answer carried a shop.
    EXPECT_EQ(screen.view->calls, (Lines{"loading", "loading"}));
}

TEST(PointOfSalePresenterTest, SelectionDrivesThePinAndItsPanel_NavigationIsTrackedFirst) {
    Screen screen;
    // Made by the presenter's own conversion, so the selection works on the kind of model the map
    // receives from a search.
    const RetailerUIModel bar = PointOfSalePresenter::uiModel(retailer("1", "48.8566", "2.3522"));
    screen.presenter->didSelect(bar);
    screen.presenter->navigateToRetailer(bar);
    screen.presenter->didDeselect(bar);
    // Selecting enlarges the pin before the panel opens, and deselecting shrinks it before the
    // panel closes. The navigation tap in between leaves both as they are.
    EXPECT_EQ(screen.view->calls,
              (Lines{"enlarge 1", "details Bar & Tabac / 12 rue de la Paix", "navigation 1", "shrink 1", "hide details"}));
    EXPECT_EQ(screen.tracking->reports, Lines{"navigate"});
}

}  // namespace
}  // namespace quorva
