#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetUseCaseProtocol.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsViewProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The event's names for the header of the statistics tabs.
struct StatsWidgetEventHeader {
    std::string event;
    std::string competition;
    std::string flag;
    bool operator==(const StatsWidgetEventHeader&) const = default;
};

// The statistics tabs of one event, opened over the pool game and the bet-slip area: the
// event's widgets and its header.
class StatsWidgetTabsPresenter {
public:
    // Reads the event of the offer for the header; none when the offer has no such event.
    using EventHeaderReader = std::function<std::optional<StatsWidgetEventHeader>(std::int64_t eventId)>;

    StatsWidgetTabsPresenter(std::shared_ptr<StatsWidgetUseCaseProtocol> statsWidgetUseCase,
                             EventHeaderReader readEventHeader);

    void setView(StatsWidgetTabsViewProtocol* view) { m_view = view; }
    StatsWidgetTabsViewProtocol* view() const { return m_view; }
    const std::shared_ptr<StatsWidgetUseCaseProtocol>& statsWidgetUseCase() const { return m_statsWidgetUseCase; }

    // The widgets of the event, each labelled with the pool-game grid type when given.
    std::vector<WidgetParams> widgets(std::int64_t eventId, const std::optional<std::string>& tombraSportType) const;
    void loadEventHeader(std::int64_t eventId);

private:
    StatsWidgetTabsViewProtocol* m_view = nullptr;
    std::shared_ptr<StatsWidgetUseCaseProtocol> m_statsWidgetUseCase;
    EventHeaderReader m_readEventHeader;
};

}  // namespace quorva
