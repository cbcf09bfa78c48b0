quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/RCatalogueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizedStringLookupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceValidationTest.cpp)
list(APPEND APP_UI_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ResourceDescriptorsTest.cpp)
