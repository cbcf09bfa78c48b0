/*
 * Renders the push client's state as plain text in a scrollable label. viewDidLoad builds the
 * widgets and leaves the label empty; viewWillAppear fills it with what describe returns. The text
 * is a snapshot: a change made while the screen is up shows at the next appearance.
 */
#include "platform/push/PushDebugViewController.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <chrono>
#include <type_traits>

namespace platform {

namespace {

// An absent value shows as a dash, while a present but empty string stays blank, so the two can be
// told apart.
QString text(const std::optional<std::string>& value) {
    return value ? QString::fromStdString(*value) : QStringLiteral("—");
}

QString text(const PushValue& value) {
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            // Picked at compile time for the type held. bool needs its own branch: in the last one
            // it would be promoted to int and print as 1 or 0.
            if constexpr (std::is_same_v<T, std::string>) {
                return QString::fromStdString(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? QStringLiteral("true") : QStringLiteral("false");
            } else if constexpr (std::is_same_v<T, Date>) {
                // Whole seconds since the epoch of Date's clock; the cast drops the fraction, so
                // 1.9 s prints as 1.
                const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(v.time_since_epoch()).count();
                return QString::number(seconds);
            } else {
                // Integers print in full; doubles use Qt's default of six significant digits, so
                // 1234567.0 prints as 1.23457e+06.
                return QString::number(v);
            }
        },
        value);
}

}  // namespace

PushDebugViewController::PushDebugViewController(std::shared_ptr<PushClient> client) : m_client(std::move(client)) {}

QString PushDebugViewController::describe(const PushClient& client) {
    QStringList lines;
    lines << QStringLiteral("Installation : %1").arg(text(client.installationId()));
    lines << QStringLiteral("Utilisateur : %1").arg(text(client.customUserId()));
    lines << QStringLiteral("Démarré : %1").arg(client.isStarted() ? QStringLiteral("oui") : QStringLiteral("non"));
    lines << QStringLiteral("Désinscrit : %1").arg(client.isOptedOut() ? QStringLiteral("oui") : QStringLiteral("non"));
    lines << QStringLiteral("Jeton : %1").arg(text(client.deviceToken()));
    // The empty string makes a blank line before the heading, which is printed even when no
    // attribute follows.
    lines << QString() << QStringLiteral("Attributs");
    for (const auto& [key, value] : client.attributes()) {
        // Both values go into one arg call, so a key that itself contains "%2" is not filled in
        // with the value.
        lines << QStringLiteral("  %1 : %2").arg(QString::fromStdString(key), text(value));
    }
    lines << QString() << QStringLiteral("Collections de tags");
    for (const auto& [collection, tags] : client.tagCollections()) {
        // Tags come from a set, so they are sorted and unique: b and a under x give "  x : a, b".
        QStringList names;
        for (const auto& tag : tags) names << QString::fromStdString(tag);
        lines << QStringLiteral("  %1 : %2").arg(QString::fromStdString(collection), names.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

void PushDebugViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.pushDebugger"));
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* title = new QLabel(QStringLiteral("Débogueur des notifications"), root);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* scroll = new QScrollArea(root);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    m_profile = new QLabel;
    m_profile->setObjectName(QStringLiteral("vod.evidavozide.pushDebugger.profile"));
    m_profile->setWordWrap(true);
    m_profile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_profile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scroll->setWidget(m_profile);
    // Stretch 1 gives the spare height to the scroll area; the title and button keep their own.
    layout->addWidget(scroll, 1);
    m_close = new QPushButton(QStringLiteral("Fermer"), root);
    m_close->setObjectName(QStringLiteral("vod.evidavozide.pushDebugger.close"));
    m_close->setMinimumHeight(44);
    // With this as context, the connection ends with the controller, so the lambda cannot run on a
    // destroyed one.
    connect(m_close, &QPushButton::clicked, this, [this] { dismiss(true); });
    layout->addWidget(m_close);
}

void PushDebugViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // m_profile turns null if the label is deleted, and the client may be null; either way the
    // text is left alone.
    if (m_profile && m_client) m_profile->setText(describe(*m_client));
}

}  // namespace platform
