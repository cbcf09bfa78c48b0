quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridScreenTest.cpp)
