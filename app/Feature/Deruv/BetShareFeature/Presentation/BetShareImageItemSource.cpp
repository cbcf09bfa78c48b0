/*
 * Encodes the ticket's picture as an in-memory JPEG and supplies the texts that go with it,
 * whatever the activity type.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareImageItemSource.h"

#include "app/Utils/Resources/R.h"

#include <QtCore/QBuffer>

namespace quorva {

// A null picture, a failed encoding and empty data all give nullopt, so callers have one case to
// test.
std::optional<QByteArray> BetShareImageItemSource::item(std::optional<ShareActivityType>) const {
    if (m_image.isNull()) return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!m_image.save(&buffer, "JPEG", kJpegQuality) || data.isEmpty()) return std::nullopt;
    return data;
}

std::string BetShareImageItemSource::subject(std::optional<ShareActivityType>) const {
    return R::string::betShare::shareActivitySubject();
}

std::string BetShareImageItemSource::title() const { return R::string::betShare::shareActivityTitle(); }

}  // namespace quorva
