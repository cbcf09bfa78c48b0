quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsGridPresentationMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsPlayGridPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsReportEstimGridPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsCalendarSelectionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsResultsPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsTypeFilterSelectionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsResultedGridPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsReportsMappingTest.cpp
)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsGridWidgetsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsNavigationHeaderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsTabViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsReportsViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsReportEstimatorViewControllerTest.cpp
)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsOpenGridsPresenterTest.cpp
)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsMyBetsPresentationMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsMyBetsPresenterTest.cpp
)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(TombraSportsCalendarSelectionTest.cpp TombraSportsGridPresentationMappingTest.cpp TombraSportsPlayGridPresenterTest.cpp TombraSportsReportEstimGridPresenterTest.cpp TombraSportsReportEstimatorViewControllerTest.cpp TombraSportsResultsPresenterTest.cpp)
