list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppUpdateUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/CheckMaintenanceUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckMaintenanceUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/CheckVersionUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckVersionUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/GeoRestrictionUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeoRestrictionUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/ServerDateUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/FetchOfferUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FetchOfferUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/FetchResultUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FetchResultUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateCartUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateMyBetsUseCaseProtocol.h
)
