quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigValueTest.cpp)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigTest.cpp)
