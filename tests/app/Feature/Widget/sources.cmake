quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/WidgetCountsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTrackingUseCaseTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(WidgetReloadUseCaseTest.cpp WidgetTrackingUseCaseTest.cpp)
