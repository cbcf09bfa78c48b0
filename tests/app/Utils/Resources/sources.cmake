quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/RCatalogueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizedStringLookupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceValidationTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ResourceDescriptorsTest.cpp)
