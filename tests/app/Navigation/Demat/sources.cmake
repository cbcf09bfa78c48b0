quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/DematAreaBuilderTest.cpp)
