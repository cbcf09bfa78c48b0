quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/OwnDataFolderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtMainQueueTest.cpp)
