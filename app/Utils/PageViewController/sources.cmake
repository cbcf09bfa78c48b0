list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PageControl.h
  ${CMAKE_CURRENT_LIST_DIR}/PageControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabsSegmentedControl.h
  ${CMAKE_CURRENT_LIST_DIR}/TabsSegmentedControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTPageViewController.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTPageViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTTabPager.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTTabPager.cpp)
