list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Data/PrivacyRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/PrivacyUseCaseTest.cpp)
