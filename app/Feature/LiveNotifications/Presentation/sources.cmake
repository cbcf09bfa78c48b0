quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsBannerView.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsBannerView.cpp)
