quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AppConstantsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetConfigRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetKindTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadRepositoryTest.cpp)
