quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsUIResultStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsUIResultStatus.cpp)
