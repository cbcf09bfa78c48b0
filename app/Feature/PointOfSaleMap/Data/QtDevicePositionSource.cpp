/*
 * Asks Qt Positioning for one update per request and answers through the latest callback. The Qt
 * source is opened at the first request and then reused; its two signals share the `waiting`
 * callback.
 */
#include "app/Feature/PointOfSaleMap/Data/QtDevicePositionSource.h"

#include "app/Utils/Logging/DLog.h"

#include <QtPositioning/QGeoPositionInfoSource>

namespace quorva {

namespace {

// Past this delay Qt signals a timeout error, which reaches the callback as a failure.
constexpr int kFixTimeoutMs = 10000;

}  // namespace

struct QtDevicePositionSource::Source {
    std::unique_ptr<QGeoPositionInfoSource> source;
    std::function<void(UserLocationResult)> waiting;

    // Made at the first request only: opening the service may reach the system bus.
    bool open() {
        // Returning early also keeps the signals from being connected twice, which would answer
        // twice. After a failed opening the source is still null, so the next request tries again.
        if (source) return true;
        source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        if (!source) return false;
        QObject::connect(source.get(), &QGeoPositionInfoSource::positionUpdated, source.get(), [this](const QGeoPositionInfo& info) {
            if (info.isValid() && waiting) waiting(GpsCoordinates{info.coordinate().latitude(), info.coordinate().longitude()});
        });
        QObject::connect(source.get(), &QGeoPositionInfoSource::errorOccurred, source.get(), [this](QGeoPositionInfoSource::Error error) {
            if (!waiting) return;
            if (error == QGeoPositionInfoSource::AccessError) return waiting(UserLocationError::denied);
            DLog::warning("getUserLocation failed with error: " + std::to_string(static_cast<int>(error)),
                          LogCallSite{__FILE__, "getUserLocation(onResult:)", __LINE__});
            waiting(UserLocationError::failure);
        });
        return true;
    }
};

QtDevicePositionSource::QtDevicePositionSource() : m_source(std::make_unique<Source>()) {}

// Defined here because Source is an incomplete type in the header, where unique_ptr could not
// delete it.
QtDevicePositionSource::~QtDevicePositionSource() = default;

// Lists the installed plugins without opening one, so a request can still fail after this returned
// true.
bool QtDevicePositionSource::isAvailable() const { return !QGeoPositionInfoSource::availableSources().isEmpty(); }

void QtDevicePositionSource::requestPosition(std::function<void(UserLocationResult)> onResult) {
    if (!m_source->open()) return onResult(UserLocationError::failure);
    // Stored before the update is requested, so that whatever the signals report finds the new
    // callback.
    m_source->waiting = std::move(onResult);
    m_source->source->requestUpdate(kFixTimeoutMs);
}

}  // namespace quorva
