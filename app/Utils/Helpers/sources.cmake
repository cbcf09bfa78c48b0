list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Cancellable.h
  ${CMAKE_CURRENT_LIST_DIR}/CancellableProxy.h
  ${CMAKE_CURRENT_LIST_DIR}/DateExtensions.h
  ${CMAKE_CURRENT_LIST_DIR}/DateExtensions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IOSVersion.h
  ${CMAKE_CURRENT_LIST_DIR}/Overloaded.h
  ${CMAKE_CURRENT_LIST_DIR}/IOSVersion.cpp)
list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ViewControllerHelpers.h
  ${CMAKE_CURRENT_LIST_DIR}/ViewControllerHelpers.cpp)
