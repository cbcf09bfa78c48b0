quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DeepLinkURLToDestinationMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppCoordinatorFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/AppCoordinatorDeepLinkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppCoordinatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeepLinkInboxTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNavigationTest.cpp)
