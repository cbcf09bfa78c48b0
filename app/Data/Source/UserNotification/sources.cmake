quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/UserNotificationDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/UserNotificationDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/UserNotificationDataSource.cpp
)
