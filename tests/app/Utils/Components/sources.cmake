list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollapsibleHeaderHelperTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShimmerPhaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageCacheTest.cpp)
list(APPEND APP_UI_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAlertViewManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SnackbarTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonsAndLabelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallViewsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadersAndImagesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTPageViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiffedTableReloadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewControllerHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppearanceSwitchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonStylesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixelChecks.h)
