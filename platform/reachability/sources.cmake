quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/NetworkReachabilityManager.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkReachabilityManager.cpp)
