quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStoreTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlatformPathsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BundleTest.cpp)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoundedJsonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFolderLockTest.cpp)
