#pragma once

#include "app/Feature/Promos/Presentation/PromosListUIModels.h"

#include "platform/ui/TableViewCell.h"

#include <memory>


namespace quorva {

class RemoteImageLoader;
class RemoteImageView;
class ShimmerView;

// A promotion: its image alone, shimmering while it loads, faded for a past promotion.
class PromoTableViewCell : public platform::ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "PromoTableViewCell";

    explicit PromoTableViewCell(QWidget* parent = nullptr);

    void configure(const PromoUIModel& model);
    void prepareForReuse() override;

    RemoteImageView* promoImage() const { return m_promoImage; }
    // 1 for a current promotion, 0.5 for a past one.
    double imageOpacity() const;
    ShimmerView* shimmerView() const { return m_shimmerView; }
    // Where images come from; the app's shared loader when none.
    std::shared_ptr<RemoteImageLoader> imageLoader;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_imageFrame;
    RemoteImageView* m_promoImage;
    ShimmerView* m_shimmerView;
};

}  // namespace quorva
