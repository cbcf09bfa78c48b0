quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/WidgetCenterProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetCenter.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetCenter.cpp)
