quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DetailsLiveTabsPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveTrackingPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/DetailsLiveTabsScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveTrackingScreenTest.cpp)
