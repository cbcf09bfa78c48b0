list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsAppCustomVar.h
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsPublisherDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsScreenDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/PromoPageTrackingModel.h
  ${CMAKE_CURRENT_LIST_DIR}/PromosPagesTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/PromosPagesTrackingRepository.cpp
)
