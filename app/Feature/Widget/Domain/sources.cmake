quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/WidgetInstallRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTrackingRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTrackingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTrackingUseCase.cpp)
