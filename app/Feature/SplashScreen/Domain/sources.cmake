list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppUpdateUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/CheckMaintenanceUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckMaintenanceUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/CheckVersionUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckVersionUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/GeoRestrictionUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeoRestrictionUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/ServerDateUseCase.h
)
