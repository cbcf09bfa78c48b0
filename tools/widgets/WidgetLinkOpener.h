#pragma once

#include <filesystem>
#include <string>

namespace quorva::widgets {

// Opens the app on a widget's link by the door every link takes: the running app receives it
// through its link socket; without one, the app is started with the link.
class WidgetLinkOpener {
public:
    WidgetLinkOpener(std::filesystem::path dataRoot, std::filesystem::path appProgram);

    // False when the link could neither be handed over nor the app started.
    bool open(const std::string& link) const;

private:
    std::filesystem::path m_dataRoot;
    std::filesystem::path m_appProgram;
};

}  // namespace quorva::widgets
