quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LiveWidgetUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveWidgetUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveWidgetParams.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveTrackingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveTrackingUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetailsLiveTabsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/DetailsLiveTabsUseCase.cpp)
