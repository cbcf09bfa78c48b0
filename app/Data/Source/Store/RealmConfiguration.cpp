/*
 * Assembles what is needed to open the app's object store. The parameterless configuration() finds
 * the app-group container and passes it to the overload, which fills in the file path, the
 * version, the stored classes and two callbacks. Those callbacks, migrate() and
 * shouldCompactOnLaunch(), are handed over as function addresses and depend on their arguments
 * alone. RealmDB asks for this configuration by default, and an absent result leaves it without a
 * store.
 */
#include "app/Data/Source/Store/RealmConfiguration.h"

#include "app/Data/Source/Store/FavoriteEventRealmModel.h"
#include "app/Data/Source/Store/FavoriteMarketTypeRealmModel.h"
#include "app/Data/Source/Store/FavoriteCompetitionRealmModel.h"
#include "app/Data/Source/Store/TombraSportsDraftRealmModel.h"
#include "app/Data/Source/Store/TombraSportsBetRealmModel.h"
#include "app/Data/Source/Store/OddsBettingValidatedBetSlipRealmModel.h"
#include "app/Data/Source/Store/OddsBettingValidatedBetRealmModel.h"
#include "app/Data/Source/Store/OddsBettingValidatedBetResultRealmModel.h"
#include "app/Data/Source/Store/CombiBonusValidatedBetSlipRealmModel.h"
#include "app/Data/Source/Store/CombiBonusValidatedBetRealmModel.h"
#include "app/Data/Source/Store/CombiBonusValidatedBetResultRealmModel.h"
#include "app/Data/Source/Store/TombraSportsValidatedBetSlipRealmModel.h"
#include "app/Data/Source/Store/CartRealmModel.h"
#include "app/Data/Source/Store/CartBetRealmModel.h"
#include "app/Data/Source/Store/Offer1N2RealmModel.h"
#include "app/Data/Source/Store/MarketRealmModel.h"
#include "app/Data/Source/Store/ButtonRealmModel.h"
#include "app/Data/Source/Store/CompRealmModel.h"
#include "app/Data/Source/Store/SportsRealmModel.h"
#include "app/Data/Source/Store/CombiBonusCartRealmModel.h"
#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"
#include "app/Data/Source/Store/CombiBonusRealmModel.h"
#include "app/Data/Source/Store/OfferBonusRealmModel.h"
#include "app/Data/Source/Store/BetSlipRealmModel.h"
#include "app/Data/Source/Store/CombiBonusBetSlipRealmModel.h"
#include "app/Data/Source/Store/TombraSportsBetSlipRealmModel.h"
#include "app/Utils/AppGroup.h"

#include <filesystem>
#include <iostream>

namespace quorva {

// Checks the identifier before the container so that the console line tells which of the two is
// absent. Nothing is cached here, so a later call can succeed after an earlier one gave nothing.
std::optional<platform::ObjectStoreConfiguration> RealmConfiguration::configuration() {
    if (!AppGroup::identifier()) {
        std::cout << "App group identifier not found: the object store will not be configured" << std::endl;
        return std::nullopt;
    }
    const auto container = AppGroup::containerPath();
    if (!container) {
        std::cout << "App group container URL not found: the object store will not be configured" << std::endl;
        return std::nullopt;
    }
    return configuration(container);
}

std::optional<platform::ObjectStoreConfiguration> RealmConfiguration::configuration(
    const std::optional<std::string>& containerPath) {
    // Silent, unlike the checks above: a caller that passes its own folder gets no console line
    // when it is absent.
    if (!containerPath) return std::nullopt;
    platform::ObjectStoreConfiguration configuration;
    // A container "/data/group" gives "/data/group/db.realm".
    configuration.fileURL = std::filesystem::path(*containerPath) / fileName;
    configuration.schemaVersion = schemaVersion;
    configuration.objectClasses = objectClasses();
    configuration.migrationBlock = &RealmConfiguration::migrate;
    configuration.shouldCompactOnLaunch = &RealmConfiguration::shouldCompactOnLaunch;
    return configuration;
}

// The list holds bare addresses, so each objectClass() has to return an object that outlives the
// configuration; the models here do so with a function-local static. A new stored class must be
// added to this list to become part of the configuration.
std::vector<const platform::ObjectClass*> RealmConfiguration::objectClasses() {
    return {
        &FavoriteEventRealmModel::objectClass(),
        &FavoriteMarketTypeRealmModel::objectClass(),
        &FavoriteCompetitionRealmModel::objectClass(),
        &TombraSportsDraftRealmModel::objectClass(),
        &TombraSportsBetRealmModel::objectClass(),
        &OddsBettingValidatedBetSlipRealmModel::objectClass(),
        &OddsBettingValidatedBetRealmModel::objectClass(),
        &OddsBettingValidatedBetResultRealmModel::objectClass(),
        &CombiBonusValidatedBetSlipRealmModel::objectClass(),
        &CombiBonusValidatedBetRealmModel::objectClass(),
        &CombiBonusValidatedBetResultRealmModel::objectClass(),
        &TombraSportsValidatedBetSlipRealmModel::objectClass(),
        &CartRealmModel::objectClass(),
        &CartBetRealmModel::objectClass(),
        &Offer1N2RealmModel::objectClass(),
        &MarketRealmModel::objectClass(),
        &ButtonRealmModel::objectClass(),
        &CompRealmModel::objectClass(),
        &SportsRealmModel::objectClass(),
        &CombiBonusCartRealmModel::objectClass(),
        &CombiBonusCartBetRealmModel::objectClass(),
        &CombiBonusRealmModel::objectClass(),
        &OfferBonusRealmModel::objectClass(),
        &BetSlipRealmModel::objectClass(),
        &CombiBonusBetSlipRealmModel::objectClass(),
        &TombraSportsBetSlipRealmModel::objectClass(),
    };
}

void RealmConfiguration::migrate(platform::MigrationContext& migration, std::uint64_t oldSchemaVersion) {
    // A file at version 42 or 41 goes through the step below, and one at 43 is left alone. The
    // bound belongs to this step: raising schemaVersion for a later change must not raise it, or
    // statId values already stored would be overwritten with -1.
    if (oldSchemaVersion > 42) return;
    for (const char* className : {"Offer1N2RealmModel", "OddsBettingValidatedBetRealmModel"}) {
        // The class and property are addressed by their stored names as text, so the compiler does
        // not notice a renamed class or a misspelt property.
        migration.enumerateObjects(className, [](platform::MigrationObject& newObject) {
            // -1 is the undefined value of integer fields, so migrated objects read as having no
            // statId. The explicit type matches the 64-bit field.
            newObject.set("statId", std::int64_t(-1));
        });
    }
}

bool RealmConfiguration::shouldCompactOnLaunch(std::uint64_t totalBytes, std::uint64_t usedBytes) {
    // A file of exactly 50 MiB is not compacted. Passing this check also means totalBytes is above
    // zero for the division below.
    if (totalBytes <= compactionThresholdBytes) return false;
    // The casts matter, since integer division would give 0 for every partly used file. With 60
    // MiB in the file, 20 in use gives 0.33 and compacts, while 30 gives 0.5 and does not.
    if (static_cast<double>(usedBytes) / static_cast<double>(totalBytes) >= 0.5) return false;
    std::cout << "Compacting the object store: " << totalBytes << " bytes in the file, " << usedBytes << " in use"
              << std::endl;
    return true;
}

}  // namespace quorva
