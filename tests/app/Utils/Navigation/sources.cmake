quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/QuietStepsTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/LockedPushTest.cpp)
