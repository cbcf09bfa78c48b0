quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PushOptinSwitchRule.h
  ${CMAKE_CURRENT_LIST_DIR}/PushTagCollectionProtocol.h)
