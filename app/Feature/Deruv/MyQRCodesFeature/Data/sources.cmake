list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseBetSlipDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BaseBetSlipDataModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CartBetSlipRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/CartBetSlipRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetSlipDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingBetSlipDataModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipDataModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewBetIndicatorDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/NewBetIndicatorDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsBetSlipDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsBetSlipDataModel.cpp)
