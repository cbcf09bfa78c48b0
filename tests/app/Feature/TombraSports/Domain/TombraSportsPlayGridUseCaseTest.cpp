/*
 * Runs the play-grid use case from the first opening of a draft to a validated slip, with a real
 * object store, generated databases and a running backend for quick picks. A draft belongs to a
 * draw number and holds lines, each with its picked labels by event. Edits go through the use
 * case, which stores them and returns the new draft, so a test can check both the answer and what
 * m_drafts holds. Validation turns the valid lines into a slip, then asks for a reminder, a code
 * and a tracking event, which recording fakes capture. Quick picks answer later and need the queue
 * to run.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipRepository.h"
#include "app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickRemoteDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftRepository.h"
#include "app/Feature/TombraSports/Data/TombraSportsQuickPickRepository.h"
#include "app/Feature/TombraSports/Domain/TombraSportsPlayGridUseCase.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ConfigurationTestStack.h"
#include "tests/Support/Fakes/RecordingBetSlipNotificationUseCase.h"
#include "tests/Support/Fakes/RecordingMyQRCodesRepository.h"
#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/TombraSports/Support/GeneratedPoolDatabases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::test {
namespace {

using Weight = TombraSportsQuickPickModeWeight;
using Labels = std::vector<std::string>;

// The use case on a real object store, the generated databases, quorva-backend's quick pick and
// the slips stored through the point-of-sale codes' repository.
class TombraSportsPlayGridUseCaseTest : public ::testing::Test {
protected:
    TombraSportsPlayGridUseCaseTest() {
        // Kept in the fixture and shared by each use case built later, so it outlives a use case
        // that a test drops.
        m_quickPickSource = std::make_shared<TombraSportsQuickPickRemoteDataSource>(m_stack.provider(),
                                                                                    m_stack.configuration);
        m_useCase = makeUseCase();
    }

    // Builds another use case over the same drafts, databases and fakes. Tests call it to imitate
    // a restart: what the new one knows has to come from the store.
    std::shared_ptr<TombraSportsPlayGridUseCase> makeUseCase() {
        return std::make_shared<TombraSportsPlayGridUseCase>(
            m_db.repository, m_drafts, std::make_shared<TombraSportsBetSlipRepository>(m_codes, m_reminders),
            std::make_shared<TombraSportsQuickPickRepository>(m_quickPickSource), m_tracking, m_db.clock);
    }

    // Open at the fixture's starting clock; a test that moves the clock or the delta may change
    // that.
    std::int64_t open() const { return m_db.grid(1, 1).drawNumber; }
    std::int64_t waiting() const { return m_db.grid(1, 3).drawNumber; }

    // Makes the asynchronous quick pick look synchronous by running the queue until the callback
    // fires. ASSERT macros need a void function, so a missing answer is reported with EXPECT and
    // replaced by a technical error, which keeps the caller from reading an empty optional.
    TombraSportsPlayGridUseCase::QuickPickResult quickPick(const std::string& betId, TombraSportsQuickPickMode mode) {
        std::optional<TombraSportsPlayGridUseCase::QuickPickResult> answer;
        m_useCase->quickPick(open(), betId, mode, [&](auto result) { answer = std::move(result); });
        EXPECT_TRUE(m_stack.queue->runUntil([&] { return answer.has_value(); }));
        return answer.value_or(platform::err(TombraSportsQuickPickDomainError::technical));
    }

    // Tells the test backend how to answer quick picks from now on. The mode stays until it is set
    // again, which is why the failure test sends "ok" once its cases are done.
    void setQuickPickAnswer(const std::string& mode) {
        platform::HttpRequest request;
        request.url = m_backend.url() + "/_test/pool/answer?service=quickpick&mode=" + mode;
        request.method = platform::HttpMethod::post;
        std::optional<platform::HttpResult> result;
        m_stack.transport->send(request, m_stack.queue, [&](platform::HttpResult r) { result = std::move(r); });
        ASSERT_TRUE(m_stack.queue->runUntil([&] { return result.has_value(); }));
        ASSERT_TRUE(result->isSuccess() && result->value().statusCode == 200);
    }

    // Singles on every match of the draft's grid.
    void pickAll(const TombraSportsDraftDomainModel& draft, const std::string& betId) {
        // This toggles, so a line that already had "1" on a match would lose it. Call it on a line
        // without picks.
        for (const auto& event : *draft.grid.events) m_useCase->toggleOutcome(open(), betId, event.eventId, "1");
    }

    // Read by the store's configuration callback below, so it comes first. A change takes effect
    // at the next reopen, not on the store already open.
    bool m_readOnlyStore = false;
    RealmTestEnvironment m_store{[this](platform::ObjectStoreConfiguration& c) { c.readOnly = m_readOnlyStore; }};
    GeneratedPoolDatabases m_db;
    testsupport::BackendProcess m_backend;
    // Needs the backend's address, so the backend process has to be declared before it.
    ConfigurationTestStack m_stack{m_backend.url()};
    // Shares the databases' server time and clock, so moving either in a test also moves the
    // moment when drafts expire.
    std::shared_ptr<TombraSportsDraftDataSource> m_draftSource = std::make_shared<TombraSportsDraftDataSource>(
        std::make_shared<DeleteRealmBetChildrenHelper>(), m_db.serverTime, m_db.clock);
    std::shared_ptr<TombraSportsDraftRepository> m_drafts = std::make_shared<TombraSportsDraftRepository>(m_draftSource, m_db.serverTime);
    std::shared_ptr<RecordingMyQRCodesRepository> m_codes = std::make_shared<RecordingMyQRCodesRepository>();
    std::shared_ptr<RecordingBetSlipNotificationUseCase> m_reminders = std::make_shared<RecordingBetSlipNotificationUseCase>();
    std::shared_ptr<RecordingTombraSportsTrackingRepository> m_tracking =
        std::make_shared<RecordingTombraSportsTrackingRepository>();
    std::shared_ptr<TombraSportsQuickPickRemoteDataSource> m_quickPickSource;
    std::shared_ptr<TombraSportsPlayGridUseCase> m_useCase;
};

TEST_F(TombraSportsPlayGridUseCaseTest, FirstOpening_StoresOneEmptySelectedLineExpiringWithTheGrid) {
    // Asking for a draft creates and stores it when the draw is on offer and has none yet.
    const auto draft = m_useCase->getDraft(open());
    ASSERT_TRUE(draft);
    ASSERT_EQ(draft->bets.size(), 1u);
    EXPECT_EQ(draft->selectedBetId, draft->bets[0].id);
    EXPECT_EQ(draft->bets[0].id.size(), 36u);
    EXPECT_TRUE(draft->bets[0].events.empty());
    EXPECT_FALSE(draft->summary.isDraftValid);
    // Read past the use case, to show that the draft was written and not merely returned.
    const auto stored = m_drafts->getDraft(open());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->expirationDate, draft->grid.validityDate);
    // The same draft comes back; a draw the offer does not hold has none and stores nothing.
    EXPECT_EQ(m_useCase->getDraft(open()), draft);
    EXPECT_FALSE(m_useCase->getDraft(1));
    EXPECT_FALSE(m_drafts->getDraft(1));

    // A stored draft without lines gives way to a fresh one.
    m_drafts->saveDraft(TombraSportsDraftDataModel{open(), {}, "gone", draft->grid.validityDate});
    // The stored draft had no lines and selected "gone". The replacement brings its own line with
    // a new id and selects it.
    const auto fresh = m_useCase->getDraft(open());
    ASSERT_EQ(fresh->bets.size(), 1u);
    EXPECT_NE(fresh->bets[0].id, draft->bets[0].id);
    EXPECT_EQ(fresh->selectedBetId, fresh->bets[0].id);
}

TEST_F(TombraSportsPlayGridUseCaseTest, ToggleOutcome_AppendsRemovesAndLeavesCancelledMatches) {
    const auto draft = *m_useCase->getDraft(open());
    const auto betId = draft.selectedBetId;
    const auto eventId = (*draft.grid.events)[0].eventId;
    struct Step {
        const char* label;
        std::optional<Labels> expected;
    };
    // The steps build on each other: N gives {N}, 1 gives {N, 1}, a second N leaves {1}, and a
    // second 1 empties the event. Labels keep the order in which they were picked, not the order
    // of the grid.
    const Step steps[] = {{"N", Labels{"N"}}, {"1", Labels{"N", "1"}}, {"N", Labels{"1"}}, {"1", std::nullopt}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        const auto changed = m_useCase->toggleOutcome(open(), betId, eventId, step.label);
        ASSERT_TRUE(changed);
        const auto& events = changed->bets[0].events;
        // Removing the last label drops the event's entry, so no empty label list is left behind.
        if (!step.expected) {
            EXPECT_FALSE(events.count(eventId));
        } else {
            ASSERT_TRUE(events.count(eventId));
            EXPECT_EQ(*events.at(eventId).labels(), *step.expected);
        }
    }
    // A cancelled mark cannot be reached through toggling, so it is written straight into the
    // stored draft.
    auto stored = *m_drafts->getDraft(open());
    stored.bets[0].events.insert_or_assign(eventId, TombraSportsEventBet::canceled());
    m_drafts->saveDraft(stored);
    EXPECT_TRUE(m_useCase->toggleOutcome(open(), betId, eventId, "2")->bets[0].events.at(eventId).isCanceled());
    // An unknown line id gives no draft back, instead of adding a line.
    EXPECT_FALSE(m_useCase->toggleOutcome(open(), "no such line", eventId, "2"));
}

TEST_F(TombraSportsPlayGridUseCaseTest, Lines_AddDuplicateRemoveKeepTheSelection) {
    const auto first = *m_useCase->getDraft(open());
    const auto firstId = first.selectedBetId;
    // Gives the first line picks and a mode, so that the copy has something to take over or leave
    // out.
    ASSERT_TRUE(quickPick(firstId, TombraSportsQuickPickMode::secured()).isSuccess());
    const auto duplicated = *m_useCase->duplicateBet(open(), firstId);
    ASSERT_EQ(duplicated.bets.size(), 2u);
    EXPECT_EQ(duplicated.bets[1].events, duplicated.bets[0].events);
    EXPECT_EQ(duplicated.bets[0].quickPickMode, TombraSportsQuickPickMode::secured());
    // The copy takes the picks but not the mode, since no quick pick was run on it.
    EXPECT_FALSE(duplicated.bets[1].quickPickMode);
    EXPECT_NE(duplicated.bets[1].id, firstId);
    EXPECT_EQ(m_useCase->addBet(open())->bets.size(), 3u);

    const auto secondId = duplicated.bets[1].id;
    m_useCase->selectBet(open(), secondId);
    EXPECT_EQ(m_useCase->getDraft(open())->selectedBetId, secondId);
    // At this point there are three lines: the first, its copy and an empty one. Removing the
    // selected copy leaves selectedBetId as it was.
    auto remaining = *m_useCase->removeBet(open(), secondId);
    EXPECT_EQ(remaining.bets.size(), 2u);
    EXPECT_EQ(remaining.selectedBetId, secondId);
    // After the removal, index 1 is the empty line that addBet appended.
    remaining = *m_useCase->removeBet(open(), remaining.bets[1].id);
    remaining = *m_useCase->removeBet(open(), firstId);
    // Removing the last line leaves a new empty one in its place, so a draft still has something
    // to play on.
    ASSERT_EQ(remaining.bets.size(), 1u);
    EXPECT_TRUE(remaining.bets[0].events.empty());
    // The new line has its own id, so the old one no longer matches and the call gives nothing
    // back.
    EXPECT_FALSE(m_useCase->removeBet(open(), firstId));
}

TEST_F(TombraSportsPlayGridUseCaseTest, QuickPick_EveryModeThroughTheBackend) {
    struct Case {
        const char* name;
        TombraSportsQuickPickMode mode;
        // Doubles and triples asked for by the mode, before the grid type's limits are applied.
        std::int64_t doubles;
        std::int64_t triples;
    };
    const Case cases[] = {
        {"one simple", TombraSportsQuickPickMode::weighted(Weight::oneSimple), 0, 0},
        {"one double", TombraSportsQuickPickMode::weighted(Weight::oneDouble), 1, 0},
        {"two doubles", TombraSportsQuickPickMode::weighted(Weight::twoDoubles), 2, 0},
        {"three doubles", TombraSportsQuickPickMode::weighted(Weight::threeDoubles), 3, 0},
        {"one triple", TombraSportsQuickPickMode::weighted(Weight::oneTriple), 0, 1},
        {"one double and one triple", TombraSportsQuickPickMode::weighted(Weight::oneDoubleOneTriple), 1, 1},
        {"gambling", TombraSportsQuickPickMode::gambling(), 0, 0},
        {"secured", TombraSportsQuickPickMode::secured(), 0, 0},
    };
    const auto betId = m_useCase->getDraft(open())->selectedBetId;
    // Each case picks again on the same line, so the exact counts below also show that nothing of
    // the previous pick remains.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = quickPick(betId, c.mode);
        ASSERT_TRUE(result.isSuccess());
        const auto& bet = result.value().bets[0];
        EXPECT_EQ(bet.quickPickMode, c.mode);
        // A quick pick covers the whole grid, with one entry for each match.
        EXPECT_EQ(bet.events.size(), result.value().grid.events->size());
        // The backend keeps a pick within what the grid's type allows.
        const auto& type = result.value().grid.type;
        // An absent limit counts as zero. With a maxDouble of 2, three doubles would be cut to
        // min(3, 2) = 2.
        EXPECT_EQ(bet.summary.doublesCount, std::min(c.doubles, type.maxDouble.value_or(0)));
        EXPECT_EQ(bet.summary.triplesCount, std::min(c.triples, type.maxTriple.value_or(0)));
        EXPECT_EQ(result.value().selectedBetId, betId);
    }
    // A hand-made change keeps the mode.
    const auto eventId = (*m_useCase->getDraft(open())->grid.events)[0].eventId;
    // Secured was the last mode in the table, so this expectation depends on the order of the
    // cases.
    EXPECT_EQ(m_useCase->toggleOutcome(open(), betId, eventId, "2")->bets[0].quickPickMode,
              TombraSportsQuickPickMode::secured());
}

TEST_F(TombraSportsPlayGridUseCaseTest, QuickPick_FailuresLeaveTheLineAsItWas) {
    const auto before = *m_useCase->getDraft(open());
    struct Case {
        const char* answer;
        TombraSportsQuickPickDomainError expected;
    };
    // Only a refusal has its own error. A failing service and an unreadable answer both end as
    // technical.
    const Case cases[] = {
        {"refused", TombraSportsQuickPickDomainError::notEnoughWagers},
        {"error", TombraSportsQuickPickDomainError::technical},
        {"malformed", TombraSportsQuickPickDomainError::technical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        setQuickPickAnswer(c.answer);
        const auto result = quickPick(before.selectedBetId, TombraSportsQuickPickMode::gambling());
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error(), c.expected);
    }
    // Back to good answers, so the next error comes from the missing line and not from the
    // backend.
    setQuickPickAnswer("ok");
    EXPECT_EQ(quickPick("no such line", TombraSportsQuickPickMode::gambling()).error(),
              TombraSportsQuickPickDomainError::notFound);
    std::optional<TombraSportsPlayGridUseCase::QuickPickResult> unknownDraw;
    m_useCase->quickPick(1, before.selectedBetId, TombraSportsQuickPickMode::gambling(),
                         [&](auto result) { unknownDraw = std::move(result); });
    // The queue is not run in between, so the callback must have fired before quickPick returned.
    ASSERT_TRUE(unknownDraw);  // answered at once
    EXPECT_EQ(unknownDraw->error(), TombraSportsQuickPickDomainError::notFound);
    // Compares the whole draft after five failed picks, covering lines, selection and modes.
    EXPECT_EQ(m_useCase->getDraft(open()), before);
}

TEST_F(TombraSportsPlayGridUseCaseTest, QuickPick_AnsweredOnceTheUseCaseIsGoneIsTechnical) {
    const auto before = *m_useCase->getDraft(open());
    std::optional<TombraSportsPlayGridUseCase::QuickPickResult> answer;
    // Called directly, because the quickPick helper would wait for the answer before the use case
    // could be dropped.
    m_useCase->quickPick(open(), before.selectedBetId, TombraSportsQuickPickMode::secured(),
                         [&](auto result) { answer = std::move(result); });
    // Releases the fixture's use case while the request is still under way. The caller must get an
    // answer all the same.
    m_useCase.reset();
    ASSERT_TRUE(m_stack.queue->runUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->error(), TombraSportsQuickPickDomainError::technical);
    // A new use case reads the same store, which shows that the late answer wrote nothing.
    EXPECT_EQ(makeUseCase()->getDraft(open()), before);
}

TEST_F(TombraSportsPlayGridUseCaseTest, ApplyQuickPick_OnlyUsableMarksChangeTheLine) {
    const auto draft = *m_useCase->getDraft(open());
    const auto& events = *draft.grid.events;
    // A pick made by hand on the second match, to see whether an empty mark wipes it out.
    m_useCase->toggleOutcome(open(), draft.selectedBetId, events[1].eventId, "2");
    // applyQuickPick takes the grid as the repository returns it, not the domain grid inside the
    // draft.
    const auto grid = *m_db.repository->getGrid(open(), TombraSportsGridStatusRequest::open());
    // Marks go by position: the first match gets 1 and N, the second has an empty mark, the third
    // gets 2. Matches after the third have no mark.
    const auto result = m_useCase->applyQuickPick({{"1", "N"}, {}, {"2"}}, draft.selectedBetId,
                                                  TombraSportsQuickPickMode::gambling(), grid, open());
    ASSERT_TRUE(result.isSuccess());
    const auto& picks = result.value().bets[0].events;
    // Two matches were marked and the second kept its earlier pick, which makes three entries.
    // Later matches stay without one.
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_EQ(*picks.at(events[0].eventId).labels(), (Labels{"1", "N"}));
    EXPECT_EQ(*picks.at(events[1].eventId).labels(), (Labels{"2"}));
    EXPECT_EQ(*picks.at(events[2].eventId).labels(), (Labels{"2"}));
}

TEST_F(TombraSportsPlayGridUseCaseTest, Draft_SurvivesARestartAndIsPurgedByTheServerCorrectedClock) {
    const auto draft = *m_useCase->getDraft(open());
    pickAll(draft, draft.selectedBetId);
    const auto picked = *m_useCase->getDraft(open());
    // Reopening the store and building a new use case means that the picks compared next must have
    // been written, not just held in memory.
    m_store.reopen();
    m_useCase = makeUseCase();
    EXPECT_EQ(m_useCase->getDraft(open()), picked);

    // The server's time unknown: nothing is purged, however late the device's clock says it is.
    const auto expiry = picked.grid.validityDate;
    // Without a delta the server's now cannot be worked out, and the device's clock alone must not
    // delete a player's draft.
    m_db.serverTime->timeDelta.reset();
    // One hour past expiry on the device, the base for the sums below.
    m_db.clock->setDate(expiry + std::chrono::hours(1));
    m_drafts->deleteExpiredDrafts();
    EXPECT_TRUE(m_drafts->getDraft(open()));
    // The device is an hour ahead of the server: not yet expired when the server's time comes
    // (the waiting purge runs then), then expired at the second.
    m_db.serverTime->arrive(-std::chrono::hours(1) - std::chrono::seconds(1));
    EXPECT_TRUE(m_drafts->getDraft(open()));
    m_drafts->deleteExpiredDrafts();
    EXPECT_TRUE(m_drafts->getDraft(open()));
    // Now the corrected time equals the expiry exactly, and that second already counts as expired.
    m_db.serverTime->timeDelta = -std::chrono::hours(1);
    m_drafts->deleteExpiredDrafts();
    EXPECT_FALSE(m_drafts->getDraft(open()));
}

TEST_F(TombraSportsPlayGridUseCaseTest, Validate_OpenGridStoresTheValidLinesAsASlip) {
    const auto draft = *m_useCase->getDraft(open());
    pickAll(draft, draft.selectedBetId);
    const auto withLimit = *m_useCase->duplicateBet(open(), draft.selectedBetId);
    const auto overId = withLimit.bets[1].id;
    // The copy starts with "1" on each match. Adding N to three of them makes three doubles, 2 x 2
    // x 2 = 8 combinations, and takes the line over its limit.
    for (std::size_t i = 0; i < 3; ++i) m_useCase->toggleOutcome(open(), overId, (*draft.grid.events)[i].eventId, "N");
    m_useCase->addBet(open());
    // The draft as a whole is invalid, with one line over the limit and one empty, yet validation
    // goes ahead with the line that is valid.
    ASSERT_FALSE(m_useCase->getDraft(open())->summary.isDraftValid);

    ASSERT_TRUE(m_useCase->validate(open()).isSuccess());
    ASSERT_EQ(m_codes->saved.size(), 1u);
    const auto& slip = m_codes->saved[0];
    // Only the untouched first line reaches the slip. The over-limit and the empty line are left
    // out.
    ASSERT_EQ(slip.bets.size(), 1u);
    EXPECT_EQ(slip.bets[0].id, draft.selectedBetId);
    EXPECT_EQ(slip.validityDate(), draft.grid.validityDate);
    EXPECT_EQ(slip.numtirInterne, open());
    // The draft is gone once its slip is stored, lines that were left out included.
    EXPECT_FALSE(m_drafts->getDraft(open()));
    EXPECT_EQ(m_reminders->scheduled, (std::vector<std::string>{slip.id()}));
    ASSERT_EQ(m_codes->generated.size(), 1u);
    // Code and reminder both refer to the saved slip, tied together by its id.
    EXPECT_EQ(m_codes->generated[0]->id(), slip.id());
    // The total covers the started lines, the over-limit one included.
    EXPECT_EQ(m_tracking->generatedCodes,
              (std::vector<std::pair<std::string, std::int64_t>>{{draft.grid.type.deeplink, 1 + 8}}));
}

TEST_F(TombraSportsPlayGridUseCaseTest, Validate_SlipThatCannotBeStoredKeepsTheDraftAndAsksNoCode) {
    const auto draft = *m_useCase->getDraft(open());
    pickAll(draft, draft.selectedBetId);
    // Taken while the store still accepts writes, for comparison after the failure.
    const auto picked = m_drafts->getDraft(open());
    // Set before reopening, since the store reads the flag when it opens.
    m_readOnlyStore = true;
    m_store.reopen();

    const auto result = m_useCase->validate(open());
    ASSERT_TRUE(result.isFailure());
    // Storing the slip decides the rest: when it fails, the draft must stay and no reminder, code
    // or tracking event may follow, or the player would hold a code for a slip that does not
    // exist.
    EXPECT_EQ(result.error(), TombraSportsGridValidationError::technical);
    EXPECT_EQ(m_drafts->getDraft(open()), picked) << "the draft as it was";
    EXPECT_TRUE(m_reminders->scheduled.empty());
    EXPECT_TRUE(m_codes->generated.empty());
    EXPECT_TRUE(m_tracking->generatedCodes.empty());

    // Once the store takes writes again, the same draft validates.
    m_readOnlyStore = false;
    m_store.reopen();
    // The failed attempt left nothing half done: one code and one reminder result from both
    // attempts together.
    ASSERT_TRUE(m_useCase->validate(open()).isSuccess());
    EXPECT_FALSE(m_drafts->getDraft(open()));
    EXPECT_EQ(m_codes->generated.size(), 1u);
    EXPECT_EQ(m_reminders->scheduled.size(), 1u);
}

TEST_F(TombraSportsPlayGridUseCaseTest, Validate_ClosedGridsDeleteTheDraft) {
    // The last generated grid is the cancelled one, as the repository test asserts.
    const auto& cancelled = m_db.universe.poolGrids.back();
    struct Case {
        const char* name;
        std::int64_t numtirInterne;
        // Whether the case first creates a draft, so that its removal can be seen.
        bool storeDraft;
        TombraSportsGridValidationError expected;
    };
    // A draw past its end gives expired, with or without published results. An unknown draw is
    // treated like a cancelled one. The last case relies on no earlier case having opened the
    // draft of the open draw, because getDraft would create it.
    const Case cases[] = {
        {"waiting for results", waiting(), true, TombraSportsGridValidationError::expired},
        {"waiting with results published", m_db.grid(2, 3).drawNumber, true, TombraSportsGridValidationError::expired},
        {"cancelled", cancelled.drawNumber, false, TombraSportsGridValidationError::cancelled},
        {"unknown", 1, false, TombraSportsGridValidationError::cancelled},
        {"open without a draft", open(), false, TombraSportsGridValidationError::expired},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storeDraft) {
            // Opening is enough to store a draft, and it still works for a draw that waits for its
            // results.
            ASSERT_TRUE(m_useCase->getDraft(c.numtirInterne));
        }
        const auto result = m_useCase->validate(c.numtirInterne);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error(), c.expected);
        // Holds for each case, whether the draft was deleted by validate or was never there.
        EXPECT_FALSE(m_drafts->getDraft(c.numtirInterne));
    }
    // Checked once after the loop, so it covers all five refusals.
    EXPECT_TRUE(m_codes->saved.empty());
}

}  // namespace
}  // namespace quorva::test
