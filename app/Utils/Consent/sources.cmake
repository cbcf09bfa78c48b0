quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyDomainModels.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyDomainModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyOptinsReadingProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/VendorOptinStates.h)
