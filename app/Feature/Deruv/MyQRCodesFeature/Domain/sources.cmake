list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseBetSlipDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetSlipDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetSlipDomainModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QRCodeStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsBetSlipDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsBetSlipDomainModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipBetSummaryDomainMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipBetSummaryDomainMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipBetDomainMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipBetDomainMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipSummaryDomainMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipSummaryDomainMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipDomainMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipDomainMapping.cpp)
