#pragma once

#include "app/Utils/ChipFilter/ChipFilterContainerViewModel.h"
#include "app/Utils/ChipFilter/ChipFilterContainerViewProtocol.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"

#include <QtWidgets/QScrollArea>

#include <memory>
#include <vector>

class QHBoxLayout;

namespace quorva {

// The horizontal bar of chips above a list: draws what its view model says and hands each tap
// back to it. The screen shares the view model and answers a tap by assigning new chips.
class ChipFilterContainerView : public QScrollArea, public ChipFilterContainerViewProtocol {
public:
    explicit ChipFilterContainerView(std::shared_ptr<ChipFilterContainerViewModel> viewModel, QWidget* parent = nullptr);
    ~ChipFilterContainerView() override;

    ChipFilterContainerViewModel& viewModel() const { return *m_viewModel; }
    // The chips on show, in order.
    const std::vector<ChipFilterView*>& chipViews() const { return m_chipViews; }

    void showChipFilters(const std::vector<ChipFilterUIModel>& chipFilters) override;
    void scrollToChipFilter(const std::string& id) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kSpacing = 8;
    static constexpr int kPadding = 8;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fitContent();
    void applyBackground();

    std::shared_ptr<ChipFilterContainerViewModel> m_viewModel;
    QWidget* m_content;
    QHBoxLayout* m_layout;
    std::vector<ChipFilterView*> m_chipViews;
};

}  // namespace quorva
