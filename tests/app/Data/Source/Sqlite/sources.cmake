quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OfferEventListMapperTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDbManagerTest.cpp)
