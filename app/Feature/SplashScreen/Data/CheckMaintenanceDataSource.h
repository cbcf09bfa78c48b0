/*
 * Carries a maintenance check from its caller to the network and hands the outcome back through a
 * callback. The repository forwards the completion to the data source, which is built with an API
 * provider and the configuration. The outcome is either a model with an optional message and mode,
 * or one of three errors, so a caller of the repository deals with no HTTP status or body. Both
 * layers sit behind abstract classes, so either can be replaced on its own.
 */
#pragma once

#include "app/Data/Source/Api/MoyaProvider.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The maintenance answer: both keys optional; null reads as absent; another type fails.
struct CheckMaintenanceDataModel {
    std::optional<std::string> message;
    std::optional<std::string> mode;

    bool operator==(const CheckMaintenanceDataModel&) const = default;

    // The failure here is a text, while fetchMaintenance can report only a
    // CheckMaintenanceDataError, so the detail of a decoding failure does not fit in the result a
    // caller gets.
    static platform::Result<CheckMaintenanceDataModel, std::string> decode(const std::string& body);
};

enum class CheckMaintenanceDataError { noInternet, malformedJson, apiStatus };

using CheckMaintenanceResult = platform::Result<CheckMaintenanceDataModel, CheckMaintenanceDataError>;

class CheckMaintenanceDataSourceProtocol {
public:
    virtual ~CheckMaintenanceDataSourceProtocol() = default;
    virtual void fetchMaintenance(std::function<void(CheckMaintenanceResult)> completion) = 0;
};

class CheckMaintenanceDataSource final : public CheckMaintenanceDataSourceProtocol {
public:
    CheckMaintenanceDataSource(std::shared_ptr<const MoyaProvider> provider,
                               std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    void fetchMaintenance(std::function<void(CheckMaintenanceResult)> completion) override;

private:
    std::shared_ptr<const MoyaProvider> m_provider;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

class CheckMaintenanceRepositoryProtocol {
public:
    virtual ~CheckMaintenanceRepositoryProtocol() = default;
    virtual void fetchMaintenance(std::function<void(CheckMaintenanceResult)> completion) = 0;
};

class CheckMaintenanceRepository final : public CheckMaintenanceRepositoryProtocol {
public:
    explicit CheckMaintenanceRepository(std::shared_ptr<CheckMaintenanceDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    void fetchMaintenance(std::function<void(CheckMaintenanceResult)> completion) override {
        // Nothing is cached or translated: each call makes one call to the data source and its
        // errors pass through as they are. The pointer is not checked, so the repository must be
        // built with a data source.
        m_dataSource->fetchMaintenance(std::move(completion));
    }

private:
    std::shared_ptr<CheckMaintenanceDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
