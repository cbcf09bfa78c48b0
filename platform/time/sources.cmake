quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TimeZone.h
  ${CMAKE_CURRENT_LIST_DIR}/TimeZone.cpp)
