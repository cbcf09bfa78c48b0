list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DBError.h
  ${CMAKE_CURRENT_LIST_DIR}/EventCompetitionDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/EventDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/EventSportDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/MarketEventDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OfferEventListMapper.h
  ${CMAKE_CURRENT_LIST_DIR}/OfferEventListMapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutComeDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDatabase.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDbManager.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDbManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteRow.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteValues.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteValues.cpp)
