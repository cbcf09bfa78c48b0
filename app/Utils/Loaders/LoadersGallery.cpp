// Gallery entry: shimmer placeholders, a failed remote image and the animated loader.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Loaders/ShimmerView.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Animations.h"

namespace quorva::gallery {
namespace {

QWidget* loaders(const std::string& state) {
    // Must come before start(): the Lottie view checks this switch when playback begins and leaves
    // its timer off, so the picture stays still.
    platform::ui::Animations::setEnabled(false);
    if (state == "animated-loader") {
        auto* loader = new AnimatedLoader;
        loader->setFixedSize(390, 360);
        loader->start();
        // Moves by hand to a frame inside the animation, as no timer does it; the loader's
        // animationSpeed is not applied here.
        loader->animationView()->advance(12);
        return loader;
    }
    auto* page = new GalleryPage("Chargement");
    for (int offset : {0, 1, 2}) {
        auto* shimmer = new ShimmerView;
        shimmer->initialOffset = offset;
        shimmer->setFixedSize(300, 60);
        shimmer->startAnimation();
        // Holds each placeholder where it started, so the three rows differ by their initial
        // offset; there may be no animator to pause.
        if (shimmer->animator()) shimmer->animator()->pause();
        page->addRow(QString("décalage %1").arg(offset), shimmer);
    }
    auto* image = new RemoteImageView;
    image->setFixedSize(300, 100);
    image->setRemoteImage("https://cdn.example/promo.png", std::nullopt, std::nullopt,
                          ResourceLookup::image(R::image::commonIconsAge(), QSize(48, 48)));
    page->addRow("image en échec", image);
    return page;
}

// The state names must match the test in loaders(): a name other than "animated-loader" gives the
// shimmer page.
const GalleryRegistration registration{{"DesignSystem", "Loaders", {"shimmer-and-image", "animated-loader"}, loaders}};

}  // namespace
}  // namespace quorva::gallery
