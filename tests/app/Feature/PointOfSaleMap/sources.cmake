quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/RetailerBackendTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RetailerSearchTest.cpp)
