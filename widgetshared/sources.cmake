quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AppConstants.h
  ${CMAKE_CURRENT_LIST_DIR}/AppConstants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetConfigRepository.h)
