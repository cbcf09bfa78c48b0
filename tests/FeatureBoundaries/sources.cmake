quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FeatureBoundaries.h
  ${CMAKE_CURRENT_LIST_DIR}/FeatureBoundaries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FeatureBoundariesTest.cpp)
