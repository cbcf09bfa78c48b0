list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RealmStorageFullAlert.h
  ${CMAKE_CURRENT_LIST_DIR}/RealmStorageFullAlert.cpp
)
