quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/LockedPushTest.cpp)
