quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ConsentManager.h
  ${CMAKE_CURRENT_LIST_DIR}/ConsentManager.cpp)
