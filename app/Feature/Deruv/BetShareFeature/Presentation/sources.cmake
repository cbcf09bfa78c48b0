quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetShareStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/BetShareStatus.cpp)
