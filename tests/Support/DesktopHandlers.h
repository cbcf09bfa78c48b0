#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <string>
#include <vector>

namespace testsupport {

// Takes what the app hands to the desktop's handlers, for each scheme named, instead of a
// browser, dialler, mail or file program.
class DesktopHandlers : public QObject {
    Q_OBJECT
public:
    explicit DesktopHandlers(std::vector<QString> schemes = {"http", "https", "mailto", "tel"})
        : m_schemes(std::move(schemes)) {
        for (const QString& scheme : m_schemes) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopHandlers() override {
        for (const QString& scheme : m_schemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }

private:
    std::vector<QString> m_schemes;
};

}  // namespace testsupport
