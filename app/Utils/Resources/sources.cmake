list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ResourceRecords.h
  ${CMAKE_CURRENT_LIST_DIR}/Appearance.h
  ${CMAKE_CURRENT_LIST_DIR}/Appearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorCatalog.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorCatalog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageCatalog.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageCatalog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizedStringLookup.h
  ${CMAKE_CURRENT_LIST_DIR}/LocalizedStringLookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceValidation.h
  ${CMAKE_CURRENT_LIST_DIR}/ResourceValidation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/R.h
  ${CMAKE_CURRENT_LIST_DIR}/R.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RHostingBundle.cpp)
list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ResourceDescriptors.h
  ${CMAKE_CURRENT_LIST_DIR}/ResourceDescriptors.cpp)
