list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsTypeDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsOutcomeDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsEventDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsGridDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsMarketResultDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsQuickPickModeDataMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsQuickPickModeDataMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftBetDataMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftBetDataMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsDraftDataSource.cpp
)
