quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetCatalogueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetPageTest.cpp)
