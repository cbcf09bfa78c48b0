quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/RealmStorageFullAlert.h
  ${CMAKE_CURRENT_LIST_DIR}/RealmStorageFullAlert.cpp
)
