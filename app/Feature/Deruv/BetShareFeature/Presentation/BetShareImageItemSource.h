#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/ShareActivityType.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <optional>
#include <string>

namespace quorva {

// The rendered ticket as every destination gets it: a JPEG of quality 50.
class BetShareImageItemSource {
public:
    static constexpr int kJpegQuality = 50;

    explicit BetShareImageItemSource(QImage image) : m_image(std::move(image)) {}

    const QImage& placeholderItem() const { return m_image; }
    // None when the picture cannot be encoded.
    std::optional<QByteArray> item(std::optional<ShareActivityType> activityType) const;
    std::string subject(std::optional<ShareActivityType> activityType) const;
    // The panel's heading over the preview.
    std::string title() const;

private:
    QImage m_image;
};

}  // namespace quorva
