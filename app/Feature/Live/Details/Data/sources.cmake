quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LiveWidgetDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveWidgetDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveWidgetDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveWidgetDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveWidgetRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/DetailsLiveTrackingRepository.h)
