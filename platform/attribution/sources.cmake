list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AttributionClient.h
  ${CMAKE_CURRENT_LIST_DIR}/AttributionClient.cpp)
