list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyDomainModelsTest.cpp)
