#pragma once

#include "platform/ui/ViewController.h"

#include <string>

namespace quorva {

class ZNTLabel;

// A market type's explanation, shown in a pop-in card over the match screen.
class ToolTipViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    // `body` is HTML.
    ToolTipViewController(std::string titleMarket, std::string body);

    ZNTLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* bodyLabel() const { return m_bodyLabel; }

protected:
    void loadView() override;

private:
    const std::string m_titleMarket;
    const std::string m_body;
    ZNTLabel* m_titleLabel = nullptr;
    ZNTLabel* m_bodyLabel = nullptr;
};

}  // namespace quorva
