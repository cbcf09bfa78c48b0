list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CodeGenerationEndToEndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartAnswerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartRemoteDataSourceTest.cpp)
