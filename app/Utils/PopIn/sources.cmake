list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardNotificationCenter.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardNotificationCenter.cpp)
list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAlertView.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTBaseAlertView.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTBaseAlertView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAlertViewManager.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAlertViewManager.cpp)
