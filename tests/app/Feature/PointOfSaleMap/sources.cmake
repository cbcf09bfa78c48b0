quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LocationAuthorizationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointOfSaleNetworkDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointOfSalePresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PositionSettingPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RetailerBackendTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RetailerSearchTest.cpp)
