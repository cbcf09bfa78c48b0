/*
 * Screens a widget's link, then tries the socket named after the data root before a detached start
 * of the app.
 */
#include "tools/widgets/WidgetLinkOpener.h"

#include "app/Navigation/LinkHandOff.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>

namespace quorva::widgets {

WidgetLinkOpener::WidgetLinkOpener(std::filesystem::path dataRoot, std::filesystem::path appProgram)
    : m_dataRoot(std::move(dataRoot)), m_appProgram(std::move(appProgram)) {}

// True after a start means that the process was launched, not that it has handled the link.
bool WidgetLinkOpener::open(const std::string& link) const {
    if (LinkMessage::refusal(link)) return false;
    LinkHandOff links(LinkHandOff::socketNameFor(m_dataRoot));
    if (links.sendToRunningInstance(link)) return true;
    return QProcess::startDetached(QString::fromStdString(m_appProgram.string()), {QString::fromStdString(link)});
}

}  // namespace quorva::widgets
