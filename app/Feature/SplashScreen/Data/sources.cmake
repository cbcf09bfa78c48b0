list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppUpdateRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/CheckMaintenanceDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckMaintenanceDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/GeoRestrictionDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeoRestrictionDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/ServerDateDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServerDateDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/ServerDateRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServerDateRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/VersionRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersionRepository.h
)
