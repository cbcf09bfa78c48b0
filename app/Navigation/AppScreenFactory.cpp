/*
 * Looks up the builder for the screen's kind, runs it and stamps the kind on the result as a Qt
 * property, which kindOf reads back later, so the controller itself carries its kind.
 */
#include "app/Navigation/AppScreenFactory.h"

#include "app/Utils/Logging/DLog.h"

#include <QtCore/QVariant>

namespace quorva {

namespace {
constexpr const char* kKindProperty = "quorvaAppScreenKind";
}  // namespace

std::shared_ptr<platform::ui::ViewController> AppScreenFactory::make(const AppScreen& screen) const {
    std::shared_ptr<platform::ui::ViewController> made;
    if (const auto builder = m_builders.find(screen.kind); builder != m_builders.end()) made = builder->second(screen);
    if (!made) {
        DLog::warning("No screen made for " + screen.name(), QUORVA_LOG_SITE);
        return nullptr;
    }
    made->setProperty(kKindProperty, static_cast<int>(screen.kind));
    return made;
}

std::optional<AppScreen::Kind> AppScreenFactory::kindOf(const platform::ui::ViewController& controller) {
    const QVariant kind = controller.property(kKindProperty);
    // A controller that make did not stamp has no such property: the variant is invalid and the
    // kind is none.
    if (!kind.isValid()) return std::nullopt;
    return static_cast<AppScreen::Kind>(kind.toInt());
}

}  // namespace quorva
