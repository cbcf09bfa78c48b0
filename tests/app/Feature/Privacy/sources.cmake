quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/Data/PrivacyRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/PrivacyUseCaseTest.cpp)
