list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ImageDiskCache.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageDiskCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteImageLoader.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteImageLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageManager.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageManager.cpp)
list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RemoteImage.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteImage.cpp)
