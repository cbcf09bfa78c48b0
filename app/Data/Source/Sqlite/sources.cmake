quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DBError.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDatabase.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDbManager.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDbManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteRow.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteRow.cpp)
