quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyDomainModelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyUseCaseTest.cpp)
