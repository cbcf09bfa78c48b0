quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ZNTRetailerDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTRetailerDataModel.cpp)
