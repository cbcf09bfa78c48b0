quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipNotificationUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipDomainMappingTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(BetSlipNotificationUseCaseTest.cpp TombraSportsBetSlipDomainMappingTest.cpp)
