#pragma once

#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/SportFilter/SportFilterUIModel.h"

#include "platform/ui/CollectionView.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>

#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace quorva {

// A sport chip of the filter bars: the sport's picture in two rings and its name under it. The
// rings show and the name takes the brand colour while the chip is selected; a selection
// change of the same chip fades the rings, another sport in a reused chip switches them at once.
class SportFilterCollectionViewCell : public platform::ui::CollectionViewCell {
    Q_OBJECT
public:
    static constexpr const char* kReuseIdentifier = "SportFilterCollectionViewCell";
    static constexpr int kOuterWidth = 56;
    static constexpr int kInnerWidth = 52;
    static constexpr int kIconSide = 44;
    static constexpr int kIconCornerRadius = 4;

    explicit SportFilterCollectionViewCell(QWidget* parent = nullptr);

    void configure(const SportFilterUIModel& model);
    // The chip of `chips` at the index, named `<nameStem>_<sport id>` (-1 for all sports); a plain
    // cell past the end or when none can be dequeued.
    static platform::ui::CollectionViewCell* dequeue(platform::ui::CollectionView& collectionView,
                                                     const std::vector<SportFilterUIModel>& chips,
                                                     platform::ui::IndexPath indexPath, const QString& nameStem);

    QLabel* iconImageView() const { return m_iconImageView; }
    ZNTLabel* titleLabel() const { return m_titleLabel; }
    QWidget* outerBorderView() const { return m_outerBorderView; }
    QWidget* innerBorderView() const { return m_innerBorderView; }
    // Both rings' opacity, 0 (hidden) to 1.
    double ringOpacity() const;
    QColor outerBorderColor() const;
    QColor innerBorderColor() const;

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateBorderColors();
    void updateSelectionAppearance(bool animated);
    void applyTitleColor();
    void setRingOpacity(double opacity);
    void drawIcon();

    QPointer<QLabel> m_iconImageView;
    QPointer<ZNTLabel> m_titleLabel;
    QPointer<QWidget> m_outerBorderView;
    QPointer<QWidget> m_innerBorderView;
    std::optional<std::string> m_imageName;
};

}  // namespace quorva
