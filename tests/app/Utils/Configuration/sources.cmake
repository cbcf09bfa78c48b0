quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AdvertsPreviewIdRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigurationUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigurationsTest.cpp)
