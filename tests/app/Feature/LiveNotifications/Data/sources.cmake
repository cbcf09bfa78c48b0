quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsJsonDataSourceTest.cpp)
