list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Domain/StartupChecksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/CheckVersionUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatabaseArchives.h
  ${CMAKE_CURRENT_LIST_DIR}/Data/FetchDBEndToEndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/FetchDBInstallConcurrencyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/FetchDBLocalDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/FetchDBRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/FetchOfferUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/FetchResultUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/BackendProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/BackendProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/PumpedQueue.h
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/TestCertificates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/TestCertificates.h)
