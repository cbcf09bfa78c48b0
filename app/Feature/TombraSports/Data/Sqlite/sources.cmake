quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsOfferGridStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsOfferDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsOfferDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsOfferDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsResultDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsResultDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsResultDataSource.cpp)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(TombraSportsResultDataSource.cpp)
