#pragma once

#include "app/Utils/Images/RemoteImageLoader.h"
#include "app/Utils/Loaders/ShimmerView.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include <memory>
#include <optional>
#include <string>

class QProgressBar;

namespace quorva {

// An image view whose picture can come from a URL: downsampled to the view's size when the
// load starts, faded in, with a loading indicator while it downloads. The view paints its own
// opacity and fade, so it can sit inside a widget that has a graphics effect: Qt cannot paint an
// effect nested in another.
class RemoteImageView : public QLabel {
    Q_OBJECT

public:
    explicit RemoteImageView(QWidget* parent = nullptr);
    ~RemoteImageView() override;

    void setImage(const std::optional<QImage>& image);
    const std::optional<QImage>& image() const { return m_image; }

    // The opacity the picture is drawn with, 1 by default; the fade-in runs up to it.
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    // The part of the opacity the running fade-in has reached, 1 when none runs.
    double fadeProgress() const { return m_fade; }

    // Options the loads are made with, kept for inspection.
    struct Options {
        QSize downsampleSize;
        double scaleFactor = 1;
        double fadeDuration = 0;
        std::optional<QImage> failureImage;
    };
    const std::optional<Options>& lastOptions() const { return m_options; }

    void setRemoteImage(const std::string& url, const std::optional<QImage>& placeholder,
                        std::optional<ShimmerIndicator> indicator, const std::optional<QImage>& failureImage,
                        std::shared_ptr<RemoteImageLoader> loader = nullptr);
    void setRemoteImage(const std::string& url, std::shared_ptr<RemoteImageLoader> loader = nullptr);

    // The standard indicator, used when the full loader is given none.
    QWidget* activityIndicator() const { return m_activity; }
    // The indicator loads show, as the last full loader set it; none before.
    QWidget* currentIndicatorView() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void load(const std::string& url, Options options, std::shared_ptr<RemoteImageLoader> loader);
    void startIndicator();
    void stopIndicator();
    void fadeIn(double duration);

    std::optional<QImage> m_image;
    std::optional<Options> m_options;
    double m_opacity = 1;
    double m_fade = 1;
    int m_fadeGeneration = 0;
    std::optional<ShimmerIndicator> m_indicator;
    bool m_usesActivity = false;
    QWidget* m_activity = nullptr;
    std::shared_ptr<platform::HttpTask> m_task;
    // What the last load asked for, to decode again at a larger size.
    std::string m_url;
    std::shared_ptr<RemoteImageLoader> m_loader;
    std::shared_ptr<int> m_generation = std::make_shared<int>(0);
};

}  // namespace quorva
