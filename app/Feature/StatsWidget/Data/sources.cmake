quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/WidgetDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetDataSource.cpp)
