list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ConfigurationUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigurationsTest.cpp)
