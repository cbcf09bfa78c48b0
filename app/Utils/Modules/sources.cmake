quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ModuleHost.h
  ${CMAKE_CURRENT_LIST_DIR}/ModuleEntryLoading.h)
