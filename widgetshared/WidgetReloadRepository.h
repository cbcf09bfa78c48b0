#pragma once

#include "widgetshared/WidgetReloadRepositoryProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/reactive/PassthroughSubject.h"
#include "platform/widgetkit/WidgetCenterProtocol.h"

#include <chrono>
#include <memory>

namespace ZNTWidgetCommon {

// One debounce per kind: the widget centre is asked to reload a kind on the main queue, half a
// second after the last request of a burst.
class WidgetReloadRepository final : public WidgetReloadRepositoryProtocol {
public:
    static constexpr std::chrono::milliseconds kDebounce{500};

    WidgetReloadRepository(std::shared_ptr<platform::WidgetCenterProtocol> widgetCenter,
                           std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    void reload(WidgetKind kind) override;

private:
    platform::PassthroughSubject<platform::Unit>& subject(WidgetKind kind);

    platform::PassthroughSubject<platform::Unit> m_smallSubject;
    platform::PassthroughSubject<platform::Unit> m_mediumSubject;
    platform::PassthroughSubject<platform::Unit> m_largeSubject;
    platform::CancellableBag m_cancellables;
};

}  // namespace ZNTWidgetCommon
