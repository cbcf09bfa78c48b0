quorva_sources(CORE ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesTrackingRepositoryTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(MyQRCodesRepositoryTest.cpp MyQRCodesTrackingRepositoryTest.cpp)
