quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/UiTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/QtTestApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewControllerLifecycleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatedTransitionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlertControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionViewTest.cpp)
