quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PromosPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/PromoPageTableViewCellTest.cpp)
