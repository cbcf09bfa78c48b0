quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DatabaseFilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultsRoundsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashStateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/BackendProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/ChildProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/ChildProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/BackendProcess.h)
