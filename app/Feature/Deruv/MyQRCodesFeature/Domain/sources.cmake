list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseBetSlipDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetSlipDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetSlipDomainModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QRCodeStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsBetSlipDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsBetSlipDomainModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipDomainModel.h)
