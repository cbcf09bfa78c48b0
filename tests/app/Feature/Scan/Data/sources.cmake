quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/WagerRemoteDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScanTrackingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WagerRepositoryTest.cpp
)
