/*
 * Shows a picture that arrives later from a loader, with an indicator while it waits and a fade
 * once it is there. A load cancels the previous task and takes a new generation number; its
 * completion does nothing unless that number is still the current one, then it decodes, scales,
 * sets the picture and starts the fade. A second counter does the same for fades. Painting
 * multiplies the set opacity by the fade's progress, and a view that grows past the size it loaded
 * at loads again.
 */
#include "app/Utils/Images/RemoteImage.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Images/ImageManager.h"
#include "app/Utils/Images/PictureDecoder.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"

#include <QtGui/QPainter>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace quorva {

RemoteImageView::RemoteImageView(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    auto* activity = new QProgressBar(this);
    activity->setObjectName("remoteImage.activity");
    // An equal minimum and maximum put the bar in Qt's busy state, which needs no known progress.
    activity->setRange(0, 0);
    activity->setTextVisible(false);
    activity->setFixedSize(40, 6);
    QPalette palette = activity->palette();
    palette.setColor(QPalette::Highlight, ResourceLookup::color(R::color::content_White()).value_or(QColor(Qt::white)));
    activity->setPalette(palette);
    activity->hide();
    m_activity = activity;
}

RemoteImageView::~RemoteImageView() {
    if (m_task) {
        m_task->cancel();
    }
}

// Raising the fade generation makes the callbacks of a running fade return early, so they cannot
// pull m_fade back below 1. An absent image clears the label.
void RemoteImageView::setImage(const std::optional<QImage>& image) {
    // A picture set while a fade runs shows at once.
    ++m_fadeGeneration;
    m_fade = 1;
    m_image = image;
    setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
}

QWidget* RemoteImageView::currentIndicatorView() const {
    if (m_indicator) {
        return m_indicator->view();
    }
    return m_usesActivity ? m_activity : nullptr;
}

void RemoteImageView::setRemoteImage(const std::string& url, const std::optional<QImage>& placeholder,
                                     std::optional<ShimmerIndicator> indicator,
                                     const std::optional<QImage>& failureImage,
                                     std::shared_ptr<RemoteImageLoader> loader) {
    m_indicator = indicator;
    m_usesActivity = !m_indicator;
    if (m_indicator) {
        // As a child, the shimmer can take rect() as its geometry, since both are in this view's
        // coordinates.
        m_indicator->shimmerView->setParent(this);
    }
    Options options;
    options.downsampleSize = size();
    options.scaleFactor = devicePixelRatioF();
    options.fadeDuration = 0.5;
    options.failureImage = failureImage;
    // Set before the load, which may put the failure image in its place at once when there is no
    // loader.
    setImage(placeholder);
    load(url, std::move(options), std::move(loader));
}

// Keeps whatever indicator the view has (none on a fresh view).
void RemoteImageView::setRemoteImage(const std::string& url, std::shared_ptr<RemoteImageLoader> loader) {
    Options options;
    options.downsampleSize = size();
    options.scaleFactor = 2;
    options.fadeDuration = 0.3;
    load(url, std::move(options), std::move(loader));
}

void RemoteImageView::load(const std::string& url, Options options, std::shared_ptr<RemoteImageLoader> loader) {
    if (!loader) {
        loader = ImageManager::shared();
    }
    m_options = options;
    m_url = url;
    m_loader = loader;
    if (m_task) {
        m_task->cancel();
        m_task.reset();
    }
    if (!loader) {
        if (options.failureImage) setImage(options.failureImage);
        return;
    }
    // The completion keeps this number, and a later load raises the counter, so an answer to an
    // earlier load leaves the picture, task and indicator of the newer one alone. The completion
    // holds the counter weakly, so it also notices that the view is gone.
    const int generation = ++*m_generation;
    std::weak_ptr<int> generations = m_generation;
    QPointer<RemoteImageView> self(this);
    startIndicator();
    // When the cache answers, the loader returns no task, so there is nothing to cancel later:
    // only the generation test can then drop the answer.
    m_task = loader->load(url, [self, generations, generation, options](std::optional<std::string> bytes) {
        const auto current = generations.lock();
        if (!self || !current || *current != generation) {
            return;
        }
        self->stopIndicator();
        self->m_task.reset();
        QImage decoded;
        if (bytes) {
            if (auto read = PictureDecoder::decode(*bytes)) decoded = std::move(read.value());
        }
        // Absent bytes and bytes the decoder refuses end here alike. Without a failure image, the
        // placeholder or earlier picture stays.
        if (decoded.isNull()) {
            if (options.failureImage) self->setImage(options.failureImage);
            return;
        }
        // Decoded at the view's size at the start of the load, at the given scale.
        const QSize target = options.downsampleSize * options.scaleFactor;
        // A view of 100 by 50 at scale 2 gives a target of 200 by 100 pixels: a square picture
        // becomes 100 by 100 pixels and, with the ratio set below, shows at 50 by 50. Smaller
        // pictures are scaled up too; an empty target leaves the decoded size.
        if (!target.isEmpty()) {
            decoded = decoded.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        decoded.setDevicePixelRatio(options.scaleFactor);
        self->setImage(decoded);
        // Must follow setImage, which raises the fade generation and puts m_fade at 1, and so
        // would end a fade started before it.
        self->fadeIn(options.fadeDuration);
    });
}

void RemoteImageView::setOpacity(double opacity) {
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

void RemoteImageView::fadeIn(double duration) {
    const int generation = ++m_fadeGeneration;
    m_fade = 0;
    update();
    QPointer<RemoteImageView> self(this);
    platform::ui::Animations::animate(
        this, duration,
        [self, generation](double progress) {
            if (!self || self->m_fadeGeneration != generation) return;
            self->m_fade = progress;
            self->update();
        },
        QEasingCurve::Linear,
        [self, generation](bool) {
            // Whatever the end callback's argument, a fade that is still current finishes at
            // exactly 1, where painting goes back to QLabel.
            if (!self || self->m_fadeGeneration != generation) return;
            self->m_fade = 1;
            self->update();
        });
}

void RemoteImageView::paintEvent(QPaintEvent* event) {
    // An opacity of 0.8 halfway through the fade draws at 0.4.
    const double opacity = m_opacity * m_fade;
    if (opacity >= 1.0) {
        QLabel::paintEvent(event);
        return;
    }
    const QPixmap shown = pixmap();
    if (shown.isNull() || opacity <= 0.0) return;
    // The label's own placement of its picture, drawn at the opacity.
    QPainter painter(this);
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = contentsRect();
    if (hasScaledContents()) {
        painter.drawPixmap(area, shown);
        return;
    }
    style()->drawItemPixmap(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), shown);
}

void RemoteImageView::startIndicator() {
    if (m_indicator) {
        m_activity->hide();  // left from an earlier load without a shimmer
        m_indicator->shimmerView->setGeometry(rect());
        m_indicator->shimmerView->raise();
        m_indicator->startAnimatingView();
    } else if (m_usesActivity) {
        m_activity->move((width() - m_activity->width()) / 2, (height() - m_activity->height()) / 2);
        m_activity->show();
        m_activity->raise();
    }
}

void RemoteImageView::stopIndicator() {
    if (m_indicator) {
        m_indicator->stopAnimatingView();
    }
    m_activity->hide();
}

// Keeps the indicators in place, and loads again when either side has outgrown the size of the
// last load; shrinking loads nothing.
void RemoteImageView::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (m_indicator) {
        m_indicator->shimmerView->setGeometry(rect());
    }
    m_activity->move((width() - m_activity->width()) / 2, (height() - m_activity->height()) / 2);
    // A picture is decoded at the size its view had when the load started: a view laid out
    // larger afterwards (a page not yet at its size) loads it again at its own size.
    if (m_options && !m_options->downsampleSize.isEmpty() && !m_url.empty() &&
        (width() > m_options->downsampleSize.width() || height() > m_options->downsampleSize.height())) {
        // The copy keeps the scale, fade and failure image. Recording the new size stops the next
        // resize from loading again unless the view grows further: after a load at 100 by 100, a
        // resize to 150 by 80 loads once, and one to 140 by 80 does not.
        Options grown = *m_options;
        grown.downsampleSize = size();
        load(m_url, std::move(grown), m_loader);
    }
}

}  // namespace quorva
