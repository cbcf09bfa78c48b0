#pragma once

#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <QtGui/QIcon>
#include <QtGui/QIconEngine>

#include <memory>
#include <optional>

namespace quorva {

// An icon of an image resource drawn the first time it is painted or asked about, not when it
// is made: a tab shows one of its two images, a notice below the fold none yet. Once drawn it
// behaves as an icon made from the image (absent resource: a null icon).
class ResourceIconEngine final : public QIconEngine {
public:
    ResourceIconEngine(const ImageResource& resource, QSize size);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine* clone() const override;

    bool isDrawn() const { return m_drawn->has_value(); }

private:
    const QIcon& drawn();

    struct Drawn {
        Appearance appearance;
        QIcon icon;
    };
    ImageResource m_resource;
    QSize m_size;
    // Shared with clones, so that copies of one icon draw it once per look: an image with a
    // variant for dark pages is drawn again after a switch.
    std::shared_ptr<std::optional<Drawn>> m_drawn = std::make_shared<std::optional<Drawn>>();
};

}  // namespace quorva
