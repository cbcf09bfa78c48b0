list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PushTagCollectionProtocol.h)
