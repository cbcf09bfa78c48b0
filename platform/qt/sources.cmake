quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/QtMainQueue.h
  ${CMAKE_CURRENT_LIST_DIR}/QtMainQueue.cpp)
