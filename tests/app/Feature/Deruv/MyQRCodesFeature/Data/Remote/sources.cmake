quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsCodeEndToEndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodeGenerationEndToEndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartAnswerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartRemoteDataSourceTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(BoostedOddsCodeEndToEndTest.cpp ServiceCartAnswerTest.cpp ServiceCartRemoteDataSourceTest.cpp)
