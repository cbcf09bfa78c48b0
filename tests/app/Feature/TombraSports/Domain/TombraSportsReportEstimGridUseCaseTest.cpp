/*
 * Takes an estimation from picks to estimated shares, and from picks to a play line, through real
 * repositories and a backend process reached over HTTP. Toggled picks are kept in an estimation
 * draft keyed by draw number. Estimating turns them into a marks query, which the tests read back
 * from the backend's request log, while copying writes them as a line of the play draft. Answers
 * arrive through the test stack's queue, so the helpers must run it until the callback has stored
 * its result. The fixture's members depend on one another in declaration order.
 */
#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimGridDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftRepository.h"
#include "app/Feature/TombraSports/Data/TombraSportsReportEstimGridDraftRepository.h"
#include "app/Feature/TombraSports/Data/TombraSportsReportEstimGridRepository.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridUseCase.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimatorUseCase.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/CartServiceBackend.h"
#include "tests/app/Feature/TombraSports/Support/GeneratedPoolDatabases.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Labels = std::vector<std::string>;

// The estimator's use cases on the generated databases, a real object store for the play
// drafts and quorva-backend's estimated-shares service.
class TombraSportsReportEstimGridUseCaseTest : public ::testing::Test {
protected:
    TombraSportsReportEstimGridUseCaseTest() { m_stack.setValue("tombra_isEstimatedSharesSecured", false); }

    // The open grid used by most tests here. Unlike grid(1, 3) it starts without picks, so
    // estimating or copying it before a toggle answers notFound.
    std::int64_t open() const { return m_db.grid(1, 1).drawNumber; }

    // Makes the asynchronous call synchronous: the callback fills a local by reference and the
    // queue runs until it is set. If no answer comes, the expectation fails the test and a
    // technical error is returned, so that callers can still read the result without dereferencing
    // an empty optional.
    TombraSportsReportEstimGridUseCase::EstimateResult estimate(std::int64_t numTirInterne) {
        std::optional<TombraSportsReportEstimGridUseCase::EstimateResult> answer;
        m_useCase.estimate(numTirInterne, [&](auto result) { answer = std::move(result); });
        EXPECT_TRUE(m_stack.queue->runUntil([&] { return answer.has_value(); }));
        return answer.value_or(platform::err(TombraSportsReportEstimGridDomainError::technical));
    }

    // Talks to the backend directly, past the use case, to read its request log or to choose its
    // next answer. A transport error is turned into a default response without failing here, so a
    // caller that depends on the call has to check the status code or the body.
    platform::HttpResponse call(const std::string& path, platform::HttpMethod method = platform::HttpMethod::get) {
        platform::HttpRequest request;
        request.url = m_backend.url() + path;
        request.method = method;
        std::optional<platform::HttpResult> result;
        m_stack.transport->send(request, m_stack.queue, [&](platform::HttpResult r) { result = std::move(r); });
        EXPECT_TRUE(m_stack.queue->runUntil([&] { return result.has_value(); }));
        return result && result->isSuccess() ? result->value() : platform::HttpResponse{};
    }

    // The query of the last estimate the backend received.
    std::string lastEstimateQuery() {
        // The parsed log is const, so operator[] inserts nothing: the "estimate" key must be there
        // even before a first estimate. An empty list is tested first because back() needs an
        // element.
        const auto requests = nlohmann::json::parse(call("/_test/pool/requests").body);
        return requests["estimate"].empty() ? std::string() : requests["estimate"].back()["query"].get<std::string>();
    }

    // Fills the gaps and leaves existing picks alone, since toggling would replace or remove them.
    // With "2" on the first of seven matches and label "N", the result is 2-N-N-N-N-N-N. The draft
    // is read once before the loop, and it must exist and have its matches.
    void pickAll(std::int64_t numTirInterne, const std::string& label) {
        const auto draft = m_useCase.getDraft(numTirInterne);
        for (const auto& event : *draft->grid.events) {
            if (!draft->events.count(event.eventId)) m_useCase.toggleOutcome(numTirInterne, event.eventId, label);
        }
    }

    // The order of these members matters: the stack needs the backend's URL, the factory needs the
    // stack, the service needs both, and the use case comes last. Destruction runs the other way,
    // so the use case goes before the backend and the object store.
    RealmTestEnvironment m_store;
    GeneratedPoolDatabases m_db;
    testsupport::BackendProcess m_backend;
    ConfigurationTestStack m_stack{m_backend.url()};
    // Shares the stack's transport and queue, so that running m_stack.queue also delivers the
    // answers of the estimate service.
    std::shared_ptr<MoyaProviderFactory> m_factory = std::make_shared<MoyaProviderFactory>(
        std::make_shared<NoKeys>(), std::make_shared<NoSecrets>(), m_stack.transport, m_stack.queue, m_stack.clock);
    std::shared_ptr<TombraSportsReportEstimGridDataSource> m_service =
        std::make_shared<TombraSportsReportEstimGridDataSource>(m_stack.configuration, m_factory, m_stack.queue);
    // Kept as a member so tests can look at drafts() directly and tell a stored draft from one
    // that getDraft merely computed.
    std::shared_ptr<TombraSportsReportEstimGridDraftRepository> m_estimationDrafts =
        std::make_shared<TombraSportsReportEstimGridDraftRepository>();
    // The same instance the use case writes to, which lets tests read copied lines back and save
    // prepared drafts for it to find.
    std::shared_ptr<TombraSportsDraftRepository> m_playDrafts = std::make_shared<TombraSportsDraftRepository>(
        std::make_shared<TombraSportsDraftDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>(), m_db.serverTime,
                                                      m_db.clock),
        m_db.serverTime);
    TombraSportsReportEstimGridUseCase m_useCase{m_db.repository, m_estimationDrafts,
                                                 std::make_shared<TombraSportsReportEstimGridRepository>(m_service),
                                                 m_playDrafts, m_db.clock};
};

// Two ways a draft gets its picks: computed from known winners on a waiting grid, then built by
// toggles on an open one.
TEST_F(TombraSportsReportEstimGridUseCaseTest, Draft_PrefilledFromResultsAndToggledOneLabelAtATime) {
    const auto waiting = m_db.grid(1, 3).drawNumber;
    const auto prefilled = m_useCase.getDraft(waiting);
    ASSERT_TRUE(prefilled && prefilled->grid.events);
    // Winners are counted from the generated data rather than fixed. Comparing the count with the
    // draft's size then shows that no match without a winner received a pick.
    std::size_t withWinner = 0;
    for (const auto& event : *prefilled->grid.events) {
        if (event.result && event.result->winningOutcome()) {
            ++withWinner;
            EXPECT_EQ(prefilled->events.at(event.eventId), TombraSportsEventBet::outcomes({event.result->winningOutcome()->label}));
        }
    }
    // Without at least one winner the loop above would have checked nothing.
    EXPECT_GT(withWinner, 0u);
    EXPECT_EQ(prefilled->events.size(), withWinner);
    // Reading a prefilled draft must not store it; a toggle does.
    EXPECT_TRUE(m_estimationDrafts->drafts().empty());

    const auto eventId = (*m_useCase.getDraft(open())->grid.events)[0].eventId;
    struct Step {
        const char* label;
        std::optional<Labels> expected;
    };
    // The steps build on each other: "1" is picked, "N" replaces it, and "N" again takes it back.
    // No expected labels means the match has no entry in the map, not an entry with an empty list.
    const Step steps[] = {{"1", Labels{"1"}}, {"N", Labels{"N"}}, {"N", std::nullopt}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        const auto draft = m_useCase.toggleOutcome(open(), eventId, step.label);
        ASSERT_TRUE(draft);
        if (step.expected) {
            EXPECT_EQ(*draft->events.at(eventId).labels(), *step.expected);
        } else {
            EXPECT_FALSE(draft->events.count(eventId));
        }
    }
    // The draft stays stored although its last pick was taken back, so it takes removeDraft to
    // make it go.
    EXPECT_TRUE(m_estimationDrafts->drafts().count(open()));
    m_useCase.removeDraft(open());
    EXPECT_FALSE(m_estimationDrafts->drafts().count(open()));
    // No grid has draw number 1, so the toggle has nothing to work on and returns no draft.
    EXPECT_FALSE(m_useCase.toggleOutcome(1, eventId, "1"));
}

// Follows one grid through the outcomes of an estimate: no pick, an incomplete draft, a full one,
// then the backend's failures.
TEST_F(TombraSportsReportEstimGridUseCaseTest, Estimate_SendsTheMarksAndMapsTheDivisions) {
    // No pick shown on an open grid, and no grid at all.
    EXPECT_EQ(estimate(open()).error(), TombraSportsReportEstimGridDomainError::notFound);
    EXPECT_EQ(estimate(1).error(), TombraSportsReportEstimGridDomainError::notFound);
    const auto eventId = (*m_useCase.getDraft(open())->grid.events)[0].eventId;
    // One pick out of seven moves the error from notFound to invalidDraft: something is picked,
    // but not enough to send.
    m_useCase.toggleOutcome(open(), eventId, "2");
    EXPECT_EQ(estimate(open()).error(), TombraSportsReportEstimGridDomainError::invalidDraft);
    pickAll(open(), "N");

    const auto result = estimate(open());
    ASSERT_TRUE(result.isSuccess());
    // The "2" toggled earlier survives pickAll, and its place at the front shows that the marks
    // follow the order of the matches.
    EXPECT_EQ(lastEstimateQuery(), "marks=2-N-N-N-N-N-N&winneronly=1");
    ASSERT_EQ(result.value().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& division = result.value()[i];
        // Divisions come best first, each one correct pick lower: 7, 6, 5 and 4 out of 7 for i
        // from 0 to 3.
        EXPECT_EQ(division.report, 7 - static_cast<std::int64_t>(i));
        EXPECT_EQ(division.eventsCount, 7);
        EXPECT_TRUE(division.winnersCount);
        ASSERT_TRUE(division.amount);
        EXPECT_GT(*division.amount, 0.0);
    }

    struct Case {
        const char* answer;
        TombraSportsReportEstimGridDomainError expected;
    };
    const Case cases[] = {{"refused", TombraSportsReportEstimGridDomainError::noStatistics},
                          {"error", TombraSportsReportEstimGridDomainError::technical},
                          {"malformed", TombraSportsReportEstimGridDomainError::technical}};
    // The full draft from above is reused, so only the backend's answer changes. The mode must be
    // accepted with a 200 before estimating, or the request would run against the previous mode.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_EQ(call(std::string("/_test/pool/answer?service=estimate&mode=") + c.answer, platform::HttpMethod::post)
                      .statusCode,
                  200);
        EXPECT_EQ(estimate(open()).error(), c.expected);
    }
}

// Calls the data source itself, without the draft checks of the use case, which would refuse an
// incomplete grid.
TEST_F(TombraSportsReportEstimGridUseCaseTest, Service_MissingPickSentAsNAndBadUrlAnsweredAtOnce) {
    const auto& grid = m_db.grid(2, 1);
    std::optional<TombraSportsReportEstimGridDataSource::EstimateResult> answer;
    // The second match has no pick and the third a real "N"; both are sent as N, giving 1-N-N-2.
    m_service->estimateReports(grid.gameId, grid.poolId, {Labels{"1"}, std::nullopt, Labels{"N"}, Labels{"2"}},
                               [&](auto result) { answer = std::move(result); });
    ASSERT_TRUE(m_stack.queue->runUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(lastEstimateQuery(), "marks=1-N-N-2&winneronly=1");
    const auto requests = nlohmann::json::parse(call("/_test/pool/requests").body);
    EXPECT_EQ(requests["estimate"].back()["path"],
              "/service-poolstat/v1/games/" + std::to_string(grid.gameId) + "/pools/" + std::to_string(grid.poolId) +
                  "/estimated_shares/");

    // The service already exists at this point, so the changed URL has an effect only because it
    // is read on each call.
    m_stack.setValue("tombra_estimatedSharesUrl", "no url at all");
    // Clears the first answer, which would otherwise satisfy the assertion below.
    answer.reset();
    m_service->estimateReports(1, 2, {}, [&](auto result) { answer = std::move(result); });
    // The queue is not run here: the callback must have been called before estimateReports
    // returned.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error(), TombraSportsReportEstimGridDataError::noServerUrl);
}

// Before any tap the grid shows the results already known as picks: estimating and copying take
// those, and find nothing only where nothing is picked.
TEST_F(TombraSportsReportEstimGridUseCaseTest, NoEstimationDraft_EstimatesAndCopiesThePicksShown) {
    const auto waiting = m_db.grid(1, 3).drawNumber;
    const auto shown = m_useCase.getDraft(waiting);
    ASSERT_TRUE(shown && shown->grid.events);
    ASSERT_FALSE(shown->events.empty());
    ASSERT_TRUE(m_estimationDrafts->drafts().empty());

    const auto estimated = estimate(waiting);
    // Whether the known results cover the grid depends on the generated data, so both outcomes are
    // accepted, as long as the estimate agrees with the validity shown to the player.
    if (shown->isValid) {
        ASSERT_TRUE(estimated.isSuccess());
        std::string marks;
        // Rebuilds the expected marks from the picks shown, in match order, with N for a match
        // that has none.
        for (const auto& event : *shown->grid.events) {
            const auto pick = shown->events.find(event.eventId);
            marks += (marks.empty() ? "" : "-") + (pick == shown->events.end() ? "N" : pick->second.labels()->front());
        }
        EXPECT_EQ(lastEstimateQuery(), "marks=" + marks + "&winneronly=1");
    } else {
        EXPECT_EQ(estimated.error(), TombraSportsReportEstimGridDomainError::invalidDraft);
    }

    // Unlike the estimate, copying does not need a valid draft, so it must succeed whichever
    // branch was taken above.
    const auto copied = m_useCase.copyToPlayGrid(waiting);
    ASSERT_TRUE(copied.isSuccess());
    const auto stored = m_playDrafts->getDraft(waiting);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->bets.size(), 1u);
    EXPECT_EQ(stored->bets[0].events, shown->events);
    EXPECT_TRUE(m_estimationDrafts->drafts().empty()) << "neither stores an estimation draft";

    // A pick made and taken back leaves a draft without picks: nothing to estimate or copy.
    const auto eventId = (*m_useCase.getDraft(open())->grid.events)[0].eventId;
    // The first toggle stores a draft and the second empties it. The error is then notFound rather
    // than invalidDraft, as for a grid that was never touched.
    m_useCase.toggleOutcome(open(), eventId, "1");
    m_useCase.toggleOutcome(open(), eventId, "1");
    ASSERT_TRUE(m_estimationDrafts->drafts().count(open()));
    EXPECT_EQ(estimate(open()).error(), TombraSportsReportEstimGridDomainError::notFound);
    EXPECT_EQ(m_useCase.copyToPlayGrid(open()).error(), TombraSportsReportEstimPlayGridDomainError::notFound);
}

// Calls the static mapping directly, so rows the backend might not send can be tried too.
TEST_F(TombraSportsReportEstimGridUseCaseTest, Estimate_AReportForEachDivisionFromTheEuroAmount) {
    using Amount = TombraSportsReportEstimAmountDataModel;
    const auto grid = *m_db.repository->getGrid(open());
    // Amounts are whole numbers with a count of decimals: 123456 with 2 gives 1234.56, and 700
    // with 1 gives 70.0. The USD entry is passed over. In the third row the first EUR entry has no
    // value, and the later one does not replace it, so the amount stays absent.
    const std::vector<TombraSportsReportEstimDataModel> rows{
        {1, 3, std::vector<Amount>{{123456, "EUR", 2}}},
        {2, std::nullopt, std::vector<Amount>{{5, "USD", 0}, {700, "EUR", 1}}},
        {3, 9, std::vector<Amount>{{std::nullopt, "EUR", 2}, {100, "EUR", 0}}},
        {9, 1, std::nullopt},
    };
    const auto mapped = TombraSportsReportEstimGridUseCase::mapEstimates(platform::ok(rows), grid);
    ASSERT_TRUE(mapped.isSuccess());
    // Ranks 1, 2 and 3 become 7, 6 and 5 correct picks out of 7, while rank 9 comes out as -1 and
    // its row is kept.
    const std::vector<TombraSportsReportEstimDomainModel> expected{
        {7, 7, 3, 1234.56}, {6, 7, std::nullopt, 70.0}, {5, 7, 9, std::nullopt}, {-1, 7, 1, std::nullopt}};
    EXPECT_EQ(mapped.value(), expected);
}

TEST_F(TombraSportsReportEstimGridUseCaseTest, CopyToPlayGrid_NewLineSelectedWithinTheLineLimit) {
    EXPECT_EQ(m_useCase.copyToPlayGrid(open()).error(), TombraSportsReportEstimPlayGridDomainError::notFound);
    pickAll(open(), "1");
    const auto created = m_useCase.copyToPlayGrid(open());
    ASSERT_TRUE(created.isSuccess());
    ASSERT_EQ(created.value().bets.size(), 1u);
    // The copied line becomes the selected one, so the player lands on it in the play grid.
    EXPECT_EQ(created.value().selectedBetId, created.value().bets[0].id);
    EXPECT_TRUE(created.value().bets[0].summary.isValid);
    // The play draft expires when the grid's validity ends.
    EXPECT_EQ(m_playDrafts->getDraft(open())->expirationDate, created.value().grid.validityDate);

    // Eight lines whose last is empty: the copy takes its place; then the draft is full.
    auto stored = *m_playDrafts->getDraft(open());
    // One copied line, six filled ones and an empty one make eight. The change is made on a local
    // copy and reaches the store through saveDraft.
    for (int i = 0; i < 6; ++i) stored.bets.push_back(TombraSportsBetDataModel{"filled" + std::to_string(i), {}, {}, stored.bets[0].events});
    stored.bets.push_back(TombraSportsBetDataModel{"empty", {}, {}, {}});
    m_playDrafts->saveDraft(stored);
    const auto replaced = m_useCase.copyToPlayGrid(open());
    ASSERT_TRUE(replaced.isSuccess());
    ASSERT_EQ(replaced.value().bets.size(), 8u);
    // The count stays at eight while the last id changes: the empty line was replaced, not filled
    // under its old id.
    EXPECT_NE(replaced.value().bets.back().id, "empty");
    EXPECT_EQ(replaced.value().selectedBetId, replaced.value().bets.back().id);
    // Now that the eight lines hold picks, a further copy is refused and the stored draft keeps
    // its size.
    EXPECT_EQ(m_useCase.copyToPlayGrid(open()).error(), TombraSportsReportEstimPlayGridDomainError::maxBetsReached);
    EXPECT_EQ(m_playDrafts->getDraft(open())->bets.size(), 8u);
    // Copying leaves the estimation draft in place, so the player can go on with it.
    EXPECT_TRUE(m_estimationDrafts->drafts().count(open()));
}

TEST_F(TombraSportsReportEstimGridUseCaseTest, CopyToPlayGrid_CopiesTheEstimationPicksAsTheyAre) {
    const auto events = *m_useCase.getDraft(open())->grid.events;
    // Guards the access to events[1]; with at least two matches, a single pick also leaves the
    // grid incomplete.
    ASSERT_GE(events.size(), 2u);
    m_useCase.toggleOutcome(open(), events[1].eventId, "N");
    ASSERT_FALSE(m_useCase.getDraft(open())->isValid);

    const auto copied = m_useCase.copyToPlayGrid(open());
    ASSERT_TRUE(copied.isSuccess()) << "an incomplete estimation is copied too";
    const auto stored = m_playDrafts->getDraft(open());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->bets.size(), 1u);
    // One entry and no filler: matches without a pick are absent from the copied line, which is
    // why its summary is not valid.
    const std::map<std::int64_t, TombraSportsEventBet> expected{{events[1].eventId, TombraSportsEventBet::outcomes({"N"})}};
    EXPECT_EQ(stored->bets[0].events, expected);
    EXPECT_FALSE(copied.value().bets[0].summary.isValid);
}

TEST_F(TombraSportsReportEstimGridUseCaseTest, EstimatorLists_PendingGridsWithoutPublishedResults) {
    TombraSportsReportEstimatorUseCase lists(m_db.repository);
    EXPECT_EQ(lists.getOpenGrids().size(), m_db.universe.poolTypes.size());
    // Every waiting draw but the one whose results are already published.
    const auto pending = lists.getPendingGrids();
    // One waiting draw per pool type, less grid(2, 3), whose results are out. The assertion also
    // protects the access to pending[0] below.
    ASSERT_EQ(pending.size(), m_db.universe.poolTypes.size() - 1);
    for (const auto& grid : pending) {
        EXPECT_NE(grid.numtirInterne, m_db.grid(2, 3).drawNumber);
        EXPECT_EQ(grid.status, TombraSportsGridStatusDomainModel::pending);
    }
    EXPECT_EQ(pending[0].numtirInterne, m_db.grid(1, 3).drawNumber);
}

}  // namespace
}  // namespace quorva::test
