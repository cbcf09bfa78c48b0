#pragma once

#include "app/Utils/DesignSystem/ViewHelpers.h"

#include <QtCore/QMargins>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

// The card drawn behind a point-of-sale code ticket: the card image stretched between fixed
// caps, drawn in the reverse background colour, with a soft shadow. The look is taken again
// at every change of appearance.
class TicketBackgroundView : public QWidget {
public:
    explicit TicketBackgroundView(QWidget* parent = nullptr);

    // The parts of the card image that never stretch.
    static constexpr QMargins kCapInsets{12, 10, 12, 70};

    const std::optional<QColor>& tintColor() const { return m_tint; }
    // The card in the tint colour; none when the image is missing.
    const std::optional<QImage>& cardImage() const { return m_card; }
    const Shadow& shadow() const { return m_shadow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyTicketLook();

    std::optional<QColor> m_tint;
    std::optional<QImage> m_card;
    Shadow m_shadow;
};

}  // namespace quorva
