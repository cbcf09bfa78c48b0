quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresentationMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresentationMapping.cpp)
