/*
 * Abstract read-back of a stored cart by id, which leaves the posting half of the remote source
 * out of its callers' sight.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSourceProtocol.h"

#include <string>

namespace quorva {

class ServiceCartRepositoryProtocol {
public:
    virtual ~ServiceCartRepositoryProtocol() = default;

    virtual void getServiceCart(const std::string& id, ServiceCartRemoteDataSourceProtocol::GetCompletion completion) = 0;
};

}  // namespace quorva
