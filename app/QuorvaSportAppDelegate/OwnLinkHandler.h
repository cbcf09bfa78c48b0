#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <functional>

namespace quorva {

// While it lives, the desktop's URL opening hands the links of the app's own scheme back to
// the app, as the phone's system does with the links an app opens in its own scheme.
class OwnLinkHandler final : public QObject {
    Q_OBJECT
public:
    OwnLinkHandler(const QString& scheme, std::function<void(const QUrl&)> open);
    ~OwnLinkHandler() override;

public slots:
    void openLink(const QUrl& url);

private:
    QString m_scheme;
    std::function<void(const QUrl&)> m_open;
};

}  // namespace quorva
