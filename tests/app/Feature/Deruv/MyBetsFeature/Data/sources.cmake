quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ValidatedBetSlipSamples.h
  ${CMAKE_CURRENT_LIST_DIR}/ValidatedBetSlipDataMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValidatedBetSlipRealmDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValidatedBetSlipRepositoryTest.cpp
)
