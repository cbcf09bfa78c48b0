quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ScanFakes.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraAuthorizationPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScanPresenterTest.cpp
)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ScanViewControllerTest.cpp)
