quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfig.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigValue.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigValue.cpp)
