list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RealmTestEnvironment.h
  ${CMAKE_CURRENT_LIST_DIR}/StoreSamples.h
  ${CMAKE_CURRENT_LIST_DIR}/DeleteRealmBetChildrenHelperTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RealmConfigurationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RealmDBTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoredClassesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetLineFormatTest.cpp
)
