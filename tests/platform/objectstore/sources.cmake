quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ObjectStoreTestModels.h
  ${CMAKE_CURRENT_LIST_DIR}/ObjectStoreTest.cpp)
