quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AppDelegateFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/QuorvaSportAppDelegateTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/DesktopAppLifecycleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalNotificationDeliveryTest.cpp)
