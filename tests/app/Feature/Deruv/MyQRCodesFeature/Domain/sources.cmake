quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipNotificationUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipDomainMappingTest.cpp)
