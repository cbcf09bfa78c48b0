quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ListDiff.h
  ${CMAKE_CURRENT_LIST_DIR}/ListDiff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SectionedListDiff.h
  ${CMAKE_CURRENT_LIST_DIR}/SectionedListDiff.cpp)
