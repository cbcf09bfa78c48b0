quorva_sources(CORE ${CMAKE_CURRENT_LIST_DIR}/TombraSportsSamples.h ${CMAKE_CURRENT_LIST_DIR}/GeneratedPoolDatabases.h)
