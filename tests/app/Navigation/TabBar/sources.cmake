quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ZNTTabBarPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ZNTTabBarControllerTest.cpp)
