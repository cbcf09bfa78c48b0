quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DeploymentSecrets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeploymentSecrets.h
  ${CMAKE_CURRENT_LIST_DIR}/DeploymentSecretsProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/SecurityKeyDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecurityKeyDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/SecurityKeyDataSourceProtocol.h
)
