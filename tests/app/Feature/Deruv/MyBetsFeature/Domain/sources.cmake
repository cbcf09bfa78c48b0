quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsStoreFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/ValidatedBetSlipStatusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateMyBetsUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanValidatedBetSlipUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsUseCaseTest.cpp
)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(MyBetsUseCaseTest.cpp ValidatedBetSlipStatusTest.cpp)
