#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Result.h"
#include "platform/notifications/LocalNotificationRequest.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The app's own notification centre: pending local notifications kept in one file of the
// app's data folder, so they survive a restart, and handed to the deliverers once due by
// the injected clock. Whoever owns the run loop calls deliverDue() (on a timer aimed at
// nextDueDate()). Any thread may call; deliverers run on the calling thread with no lock held.
class LocalNotificationCenter {
public:
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    static constexpr std::size_t kMaxPendingRequests = 64;
    static constexpr std::size_t kMaxDepth = 16;

    using Deliverer = std::function<void(const LocalNotificationRequest&)>;
    // The instant of a wall-clock minute; none when the zone has no such minute.
    using MinuteResolver = std::function<std::optional<Date>(const NotificationTriggerComponents&)>;

    // A file that cannot be read (too large, not ours) is set aside: the centre starts empty
    // and loadError() says why.
    LocalNotificationCenter(std::filesystem::path file, std::shared_ptr<const ClockProtocol> clock,
                            MinuteResolver resolver);

    // The file's content as pending requests and the refusal flag; a clear error otherwise.
    struct FileContent {
        std::vector<LocalNotificationRequest> requests;
        bool refused = false;

        bool operator==(const FileContent&) const = default;
    };
    static Result<FileContent, std::string> decode(std::string_view text);
    static std::string encode(const FileContent& content);

    const std::optional<std::string>& loadError() const { return m_loadError; }

    // Granted on the desktop unless the player refused through the app's own setting.
    NotificationAuthorizationStatus authorizationStatus() const;
    void setRefusedByPlayer(bool refused);

    std::vector<LocalNotificationRequest> pendingRequests() const;
    // Replaces a request of the same identifier; an error text when it cannot be kept.
    std::optional<std::string> add(const LocalNotificationRequest& request);
    void remove(const std::vector<std::string>& identifiers);

    void addDeliverer(Deliverer deliverer);
    // Earliest trigger among the pending requests.
    std::optional<Date> nextDueDate() const;
    // Hands every request due by the clock to the deliverers, earliest first, and takes each
    // out of the file as soon as they have returned: a showing is recorded once it has
    // happened, never before, so a kill at any point loses no request. Only a kill between a
    // showing and its record shows the request again at the next start; the record is one
    // line appended to a journal beside the file, so that moment is a single write long, not
    // the file's synced rewrite. A request already being handed over by another call is left
    // to it.
    void deliverDue();

    // The journal of showings not yet written into the file: one encoded request a line.
    static std::filesystem::path journalPath(const std::filesystem::path& file);

private:
    std::optional<std::string> saveLocked() const;
    void applyJournal();
    bool journalLocked(const LocalNotificationRequest& shown) const;

    std::filesystem::path m_file;
    std::shared_ptr<const ClockProtocol> m_clock;
    MinuteResolver m_resolver;
    mutable std::mutex m_mutex;
    FileContent m_content;
    std::optional<std::string> m_loadError;
    std::vector<Deliverer> m_deliverers;
    std::set<std::string> m_inFlight;
};

}  // namespace platform
