quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/HomeTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/HomeScreenStack.h
  ${CMAKE_CURRENT_LIST_DIR}/HomeTrackingEndToEndTest.cpp)
