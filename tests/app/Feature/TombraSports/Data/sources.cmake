list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataSourceTest.cpp
)
