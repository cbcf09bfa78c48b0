#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListUIModel.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPushButton>

class QLabel;

namespace quorva {

class ZNTLabel;

// One grid of a list: its type pictogram, its details, its jackpot and rank, and the cancelled
// mark that also stops taps.
class TombraSportsOpenGridsTableViewCell : public QPushButton {
    Q_OBJECT
public:
    // The grid type's pictogram's side.
    static constexpr int kPictoSide = 48;

    explicit TombraSportsOpenGridsTableViewCell(QWidget* parent = nullptr);

    void configure(const TombraSportsGridsListUIModel& model);

    ZNTLabel* detailsLabel() const { return m_detailsLabel; }
    ZNTLabel* pactoleLabel() const { return m_pactoleLabel; }
    ZNTLabel* rankLabel() const { return m_rankLabel; }
    QWidget* canceledView() const { return m_canceledView; }

    // A button sizes itself by its title; this row takes the height its wrapped texts need.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyShadowLook();

    QPointer<QLabel> m_pictoImageView;
    QPointer<ZNTLabel> m_detailsLabel;
    QPointer<ZNTLabel> m_pactoleLabel;
    QPointer<ZNTLabel> m_rankLabel;
    QPointer<QLabel> m_arrowImageView;
    QPointer<QWidget> m_canceledView;
    QPointer<QLabel> m_canceledLabel;
};

}  // namespace quorva
