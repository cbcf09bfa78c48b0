quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsTrackingRepositoryTest.cpp
)
