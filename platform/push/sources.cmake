quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PushClient.h
  ${CMAKE_CURRENT_LIST_DIR}/PushClient.cpp)
