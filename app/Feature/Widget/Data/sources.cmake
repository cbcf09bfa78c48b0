quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/WidgetInstallRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetInstallRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTrackingRepository.cpp)
