quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/PopInTestScreen.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAlertViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTErrorViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTLoadingAlertViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAlertDeclarativeViewTest.cpp)
