quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsOfferUIModels.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsRow.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresentationMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresentationMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsViewProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresenter.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresenter.cpp)
