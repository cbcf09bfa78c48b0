#pragma once

#include "platform/storage/FolderFiles.h"

#include <QtCore/QString>
#include <QtWebEngineCore/QWebEngineUrlSchemeHandler>

#include <map>
#include <memory>

class QWebEngineProfile;

namespace platform::ui {

// Answers the app's scheme (`kAppScheme`): `<scheme>://<host>/<path>` is the file at <path>
// inside the folder served on <host>, and nothing else. Only a page of that same origin may ask,
// by GET; every other request is refused.
class QtAppSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    // Before any profile exists: the engine reads its schemes once, when it starts.
    static void registerScheme();
    // The one handler, installed on each profile the web views use.
    static QtAppSchemeHandler& instance();

    void installOn(QWebEngineProfile& profile);
    // `host`'s files from now on are those of `folder`; false for a host that is no plain name.
    bool serve(const QString& host, const QString& folder);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QtAppSchemeHandler() = default;

    std::map<QString, std::shared_ptr<const FolderFiles>> m_folders;
};

}  // namespace platform::ui
