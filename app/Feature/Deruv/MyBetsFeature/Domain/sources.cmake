list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OutcomeResult.h
  ${CMAKE_CURRENT_LIST_DIR}/ValidatedBetResultDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/LivescoreEventDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingValidatedBetDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingValidatedBetSlipDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsValidatedBetDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsValidatedBetSlipDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsValidatedBetSlipDomainModel.h
)
