quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ScanScreensBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/ScanScreensBuilder.cpp)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(ScanScreensBuilder.cpp)
