list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TagCommanderServiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ATInternetServiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdjustServiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatchAtInternetCustomConnectorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatchPushTagCollectionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatchServiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrashlyticsUtilsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackingServiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackingConsentEndToEndTest.cpp)
