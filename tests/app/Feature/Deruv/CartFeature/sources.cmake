list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Domain/CartDomainModelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/CartErrorUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/CartGainUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/CartTypeUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/CartUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/CartTrackingUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/CartDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/CartOfferRefreshTest.cpp)
