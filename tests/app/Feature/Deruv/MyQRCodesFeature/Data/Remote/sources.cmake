quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsCodeEndToEndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodeGenerationEndToEndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartAnswerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartRemoteDataSourceTest.cpp)
