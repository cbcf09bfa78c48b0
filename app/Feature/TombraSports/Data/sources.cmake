list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataSource.cpp
)
