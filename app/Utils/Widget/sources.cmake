quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTrackingUseCaseProtocol.h)
