quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AppConstantsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetConfigRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetKindTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadRepositoryTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(WidgetConfigRepositoryTest.cpp WidgetReloadRepositoryTest.cpp)
