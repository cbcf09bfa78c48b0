list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DependencyInjection/TypeName.h
  ${CMAKE_CURRENT_LIST_DIR}/DependencyInjection/TypeName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DependencyInjection/ServiceLocator.h
  ${CMAKE_CURRENT_LIST_DIR}/DependencyInjection/ServiceLocator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Logging/LogErrorDomain.h
  ${CMAKE_CURRENT_LIST_DIR}/Logging/LogErrorDomain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Logging/LogFormatter.h
  ${CMAKE_CURRENT_LIST_DIR}/Logging/LogFormatter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Logging/DLog.h
  ${CMAKE_CURRENT_LIST_DIR}/Logging/DLog.cpp)
list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppGroup.h
  ${CMAKE_CURRENT_LIST_DIR}/AppGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Extensions/UrlHelpers.h
  ${CMAKE_CURRENT_LIST_DIR}/Extensions/UrlHelpers.cpp)
