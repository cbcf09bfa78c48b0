quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/WidgetDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/StatsWidgetTrackingRepository.cpp)
