quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/WidgetCountsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTrackingUseCaseTest.cpp)
