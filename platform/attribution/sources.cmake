quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AttributionClient.h
  ${CMAKE_CURRENT_LIST_DIR}/AttributionClient.cpp)
