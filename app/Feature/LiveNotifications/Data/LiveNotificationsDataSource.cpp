/*
 * Passes reads and writes of the live-score choices on to the push service. Each call asks batch()
 * for the service again, so one that appears or goes away between two calls is noticed by the
 * second. The sports and events methods differ in the collection name they hand to getTags and
 * editTags. Without a service a read answers nothing before it returns, and a tag edit ends
 * silently.
 */
#include "app/Feature/LiveNotifications/Data/LiveNotificationsDataSource.h"

namespace quorva {

void LiveNotificationsDataSource::getIsOptinLivescore(BoolCompletion completion) {
    const auto service = batch();
    if (!service) return completion(std::nullopt);
    service->fetchAttribute(kIsOptinLivescoreKey, [completion = std::move(completion)](std::optional<platform::PushValue> value) {
        // Only a Boolean counts: "true" as text is not a choice.
        const bool* flag = value ? std::get_if<bool>(&*value) : nullptr;
        // A missing attribute and one of another type both end as nothing, while a stored false
        // stays false, so the caller can tell a refusal from no choice.
        completion(flag ? std::optional<bool>(*flag) : std::nullopt);
    });
}

void LiveNotificationsDataSource::setIsOptinLivescore(bool value, WriteCompletion completion) {
    const auto service = batch();
    if (!service) {
        // Calling an empty std::function throws, so the completion is tested first.
        if (completion) completion(BatchServiceError{BatchServiceError::Kind::notAllowed, "no push service"});
        return;
    }
    service->setBooleanAttribute(value, kIsOptinLivescoreKey, std::move(completion));
}

void LiveNotificationsDataSource::getTags(const char* collection, TagsCompletion completion) {
    const auto service = batch();
    if (!service) return completion(std::nullopt);
    service->fetchTagCollection(collection, std::move(completion));
}

void LiveNotificationsDataSource::editTags(const std::set<std::string>& tags, const char* collection, bool add) {
    // Nothing to change: the service is not even asked for.
    if (tags.empty()) return;
    const auto service = batch();
    if (!service) return;
    if (add) {
        service->addTags(tags, collection);
    } else {
        service->removeTags(tags, collection);
    }
}

void LiveNotificationsDataSource::getOptinSports(TagsCompletion completion) { getTags(kOptinSportsCollection, std::move(completion)); }
void LiveNotificationsDataSource::addOptinSports(const std::set<std::string>& tags) { editTags(tags, kOptinSportsCollection, true); }
void LiveNotificationsDataSource::removeOptinSports(const std::set<std::string>& tags) { editTags(tags, kOptinSportsCollection, false); }
void LiveNotificationsDataSource::getOptinEvents(TagsCompletion completion) { getTags(kOptinEventsCollection, std::move(completion)); }
void LiveNotificationsDataSource::addOptinEvents(const std::set<std::string>& tags) { editTags(tags, kOptinEventsCollection, true); }
void LiveNotificationsDataSource::removeOptinEvents(const std::set<std::string>& tags) { editTags(tags, kOptinEventsCollection, false); }

}  // namespace quorva
