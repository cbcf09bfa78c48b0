#pragma once

#include "platform/ui/ViewController.h"

#include <string>

namespace quorva {

// Stands for a screen whose feature is not built yet and says which one; the feature's own
// screen replaces it. Root object name "vod.evidavozide.<screen>.notBuilt".
class NotBuiltViewController final : public platform::ui::ViewController {
    Q_OBJECT
public:
    // `screen`: the screen's name ("map"); `detail`: what it was opened on, if anything.
    explicit NotBuiltViewController(std::string screen, std::string detail = {});

    const std::string& screen() const { return m_screen; }

protected:
    void loadView() override;

private:
    std::string m_screen;
    std::string m_detail;
};

}  // namespace quorva
