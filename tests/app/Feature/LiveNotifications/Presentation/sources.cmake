quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsGeneralViewModelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSportDetailViewModelTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsBannerViewTest.cpp)
