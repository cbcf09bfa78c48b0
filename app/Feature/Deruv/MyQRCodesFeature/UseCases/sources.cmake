list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsValidatedBetDomainMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsValidatedBetDomainMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsValidatedBetSlipDomainMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsValidatedBetSlipDomainMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesDetailUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesDetailUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetDomainMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetDomainMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetSlipDomainMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetSlipDomainMapping.h)
