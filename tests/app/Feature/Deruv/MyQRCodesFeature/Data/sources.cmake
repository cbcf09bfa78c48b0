quorva_sources(CORE ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesTrackingRepositoryTest.cpp)
