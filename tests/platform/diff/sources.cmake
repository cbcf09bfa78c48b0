quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ListDiffTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SectionedListDiffTest.cpp)
