quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PushClient.h
  ${CMAKE_CURRENT_LIST_DIR}/PushClient.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/PushDebugViewController.h
  ${CMAKE_CURRENT_LIST_DIR}/PushDebugViewController.cpp)
