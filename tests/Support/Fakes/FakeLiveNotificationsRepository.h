/*
 * Stands in for the live-score notification profile, with test-set values in plain fields and tags
 * in named collections. Reads go through one helper, which either runs the completion inside the
 * call or posts it to `callbackQueue`. Writes change the state before they return, so a later read
 * sees them in both modes. Tag additions and removals for sports and events share one routine and
 * differ only in the collection name and a flag.
 */
#pragma once

#include "app/Feature/LiveNotifications/Data/LiveNotificationsRepositoryProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <map>
#include <memory>

namespace quorva::test {

// The push profile's live-score entries in memory. With `callbackQueue` set, the answers of
// the profile and of the system arrive there, as from the push client's and the notification
// centre's own threads.
class FakeLiveNotificationsRepository final : public LiveNotificationsRepositoryProtocol {
public:
    bool hasConfigured() const override { return configured; }
    void setHasConfigured(bool value) override { configured = value; }
    std::optional<std::vector<LiveNotificationsSportDataModel>> getDefaultNotificationsBySport() const override {
        return defaults;
    }
    void systemNotificationsStatus(std::function<void(bool)> completion) override {
        answer([this, completion] { completion(systemAuthorized); });
    }

    void getIsOptinLivescore(BoolCompletion completion) override {
        answer([this, completion] { completion(isOptinLivescore); });
    }
    // The value is recorded even when refused, so a test can see the attempt while
    // `isOptinLivescore` keeps its old value. The completion runs before the call returns, with or
    // without `callbackQueue`, and may be empty. It receives `refuseWrites` itself: no value means
    // the write was accepted.
    void setIsOptinLivescore(bool value, WriteCompletion completion) override {
        writtenOptins.push_back(value);
        if (!refuseWrites) isOptinLivescore = value;
        if (completion) completion(refuseWrites);
    }
    void getOptinSports(TagsCompletion completion) override { getTags("optin_sports", std::move(completion)); }
    void addOptinSports(const std::set<std::string>& tags) override { edit("optin_sports", tags, true); }
    void removeOptinSports(const std::set<std::string>& tags) override { edit("optin_sports", tags, false); }
    void getOptinEvents(TagsCompletion completion) override { getTags("optin_events", std::move(completion)); }
    void addOptinEvents(const std::set<std::string>& tags) override { edit("optin_events", tags, true); }
    void removeOptinEvents(const std::set<std::string>& tags) override { edit("optin_events", tags, false); }

    // Gives an empty set for a collection nobody has touched, whereas the asynchronous getters
    // answer nullopt for it.
    std::set<std::string> tags(const std::string& collection) const {
        const auto found = collections.find(collection);
        return found == collections.end() ? std::set<std::string>{} : found->second;
    }

    bool configured = false;
    bool systemAuthorized = true;
    std::optional<bool> isOptinLivescore;
    std::vector<bool> writtenOptins;
    // Applies to the opt-in flag only; tag edits go through whether or not it is set.
    std::optional<BatchServiceError> refuseWrites;
    std::map<std::string, std::set<std::string>> collections;
    std::optional<std::vector<LiveNotificationsSportDataModel>> defaults;
    // Counts calls with at least one tag, not tags or real changes: adding three tags at once
    // counts 1, and adding them again makes it 2.
    int tagEdits = 0;
    std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue;

private:
    // The work captures `this` and reads the fields when it runs, so with a queue the answer
    // reflects the state at that later moment, and the fake has to outlive the queued work.
    void answer(std::function<void()> work) {
        if (callbackQueue) return callbackQueue->async(std::move(work));
        work();
    }
    void getTags(const std::string& collection, TagsCompletion completion) {
        answer([this, collection, completion] {
            const auto found = collections.find(collection);
            completion(found == collections.end() ? std::nullopt : std::optional(found->second));
        });
    }
    void edit(const std::string& collection, const std::set<std::string>& tags, bool add) {
        // An empty set leaves no trace: no count, and no collection created.
        if (tags.empty()) return;
        ++tagEdits;
        // Creates the collection on first use, even for a removal. Removing "a" from an unknown
        // collection leaves it present but empty, so the getter then answers an empty set instead
        // of nullopt.
        auto& stored = collections[collection];
        // Both branches are cast to void because insert and erase return different types, which
        // the conditional operator could not combine.
        for (const auto& tag : tags) add ? void(stored.insert(tag)) : void(stored.erase(tag));
    }
};

}  // namespace quorva::test
