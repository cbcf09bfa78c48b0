quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/JsonValue.h
  ${CMAKE_CURRENT_LIST_DIR}/PlatformPaths.h
  ${CMAKE_CURRENT_LIST_DIR}/PlatformPaths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStore.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStoreRegistry.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStoreRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bundle.h
  ${CMAKE_CURRENT_LIST_DIR}/Bundle.cpp)
list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFile.h
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoundedJson.h
  ${CMAKE_CURRENT_LIST_DIR}/BoundedJson.cpp)
