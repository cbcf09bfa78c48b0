quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ZNTApiTargetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoyaProviderFactoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalRunSecretsTest.cpp)
