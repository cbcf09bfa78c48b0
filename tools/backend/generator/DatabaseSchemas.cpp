/*
 * Returns the SQL that creates the tables of the offer database and of the results database. Each
 * function hands back one string literal holding several CREATE TABLE statements, so the caller
 * needs a way to run a whole script, not a single statement. The literals live as long as the
 * program and nobody frees them. The generators' insert lists name these columns, so renaming or
 * dropping one here has to be matched there.
 */
#include "generator/DatabaseSchemas.h"

namespace backend {

// The statements have no IF NOT EXISTS, so they need a database without these tables. An INTEGER
// PRIMARY KEY makes SQLite refuse a second row with the same id, which holds for events, markets
// and boosted combinations. The tables buttons and offer_bonus have no key and hold several rows
// per market or combination. The _ref columns declare no foreign keys, so SQLite does not check
// that the row they point to exists.
const char* offerSchema() {
    return R"sql(
CREATE TABLE sports (sport_id INTEGER PRIMARY KEY, sport TEXT, sport_shortcut TEXT, sortorder INTEGER);
CREATE TABLE comp (comp_id INTEGER PRIMARY KEY, comp TEXT, sport_ref INTEGER, comp_order INTEGER, comp_flag TEXT);
CREATE TABLE offer_1n2 (event_id INTEGER PRIMARY KEY, comp_ref INTEGER, start_ts INTEGER, fin_ts INTEGER,
  event_type INTEGER, match TEXT, market_count INTEGER, stat_id INTEGER, boost_enabled INTEGER, edito TEXT);
CREATE TABLE market (market_id INTEGER PRIMARY KEY, event_id INTEGER, lib TEXT, handicap TEXT, template_id INTEGER,
  index_list INTEGER, pari_type_ref INTEGER, boost_enabled INTEGER, pos INTEGER, sort_order INTEGER,
  status_ref INTEGER, authorizationExclusion TEXT);
CREATE TABLE buttons (market_id INTEGER, pos INTEGER, lib TEXT, cote REAL, status INTEGER, winner INTEGER,
  tendance INTEGER, team TEXT, sort_order INTEGER, button_percentage INTEGER);
CREATE TABLE pari_type (pari_type_id INTEGER PRIMARY KEY, pari_type TEXT, pari_type_description TEXT,
  pari_type_new INTEGER);
CREATE TABLE home (market_id INTEGER, pos INTEGER);
CREATE TABLE info (boost_minimum_price_cents INTEGER, boost_additional_winning_limit_cents INTEGER,
  boost_enabled INTEGER, betcomponent_min_global_price_cents INTEGER, betcomponent_max_global_price_cents INTEGER,
  betcomponent_max_potential_win_cents INTEGER);
CREATE TABLE widgets (widget_id INTEGER PRIMARY KEY, widget_key TEXT);
CREATE TABLE sport_widgets (sport_ref INTEGER, widget_ref INTEGER, sort_order INTEGER);
CREATE TABLE market_groups (market_group_uuid TEXT PRIMARY KEY, market_group_label TEXT);
CREATE TABLE sport_market_groups (market_group_ref TEXT, sport_ref INTEGER, sort_order INTEGER);
CREATE TABLE market_group_pari_types (market_group_ref TEXT, pari_type_ref INTEGER);
CREATE TABLE combi_bonus (marketbonus_id INTEGER PRIMARY KEY, fin_ts INTEGER, bonus_per INTEGER, cote_before REAL,
  cote_after REAL, tendance INTEGER, comp_ref INTEGER, sport_ref INTEGER, index_list INTEGER,
  combi_bonus_market_type_id INTEGER, combi_bonus_market_type_label TEXT);
CREATE TABLE offer_bonus (marketbonus_id INTEGER, market_id INTEGER, event_id INTEGER, outcome_pos INTEGER,
  cote REAL, match TEXT, pronostic TEXT, sortorder INTEGER, index_list INTEGER);
CREATE TABLE boost_grid (level INTEGER, percentage_cents INTEGER, grid_id TEXT);
CREATE TABLE tombrafoot_type (type_id INTEGER PRIMARY KEY, events_count INTEGER, sport_id INTEGER,
  product_id INTEGER, label TEXT, outcome_labels TEXT, barcode_id INTEGER, deeplink TEXT, max_stake INTEGER,
  max_double INTEGER, max_triple INTEGER);
CREATE TABLE tombrafoot_grid (id INTEGER PRIMARY KEY, type_id INTEGER, pari_type_id INTEGER, grid_number INTEGER,
  end_date INTEGER, pactole TEXT, sort_order INTEGER, status_id INTEGER, numtir_interne INTEGER, game_id INTEGER,
  pool_id INTEGER);
CREATE TABLE tombrafoot_event (id INTEGER PRIMARY KEY, numtir_interne INTEGER, event_id INTEGER, market_id INTEGER,
  sort_order INTEGER, team_1 TEXT, team_2 TEXT, status_id INTEGER, event_date INTEGER, handicap INTEGER);
CREATE TABLE tombrafoot_outcome (tombrafoot_event_id INTEGER, pos INTEGER, label TEXT, percentage INTEGER);
)sql";
}

// Only tombrafoot_type has a primary key here, so elsewhere SQLite accepts repeated ids and the
// writer has to keep them apart. The comp table lists its columns in another order than in the
// offer file, and tombrafoot_type has no max_double or max_triple, so rows can't be carried
// between the files by position. Rows of res_foot_pari belong to a res_foot row through
// numtir_interne.
const char* resultsSchema() {
    return R"sql(
CREATE TABLE comp (comp_id INTEGER, comp TEXT, comp_order INTEGER, sport_ref INTEGER);
CREATE TABLE res_offer_1n2 (event_id INTEGER, score TEXT);
CREATE TABLE res_market (market_id INTEGER, event_id INTEGER, result TEXT);
CREATE TABLE res_outcome (outcome_id INTEGER, event_id INTEGER, market_id INTEGER, libelle TEXT, position INTEGER,
  result INTEGER);
CREATE TABLE res_combi_bonus (marketbonus_id INTEGER);
CREATE TABLE res_offer_bonus (marketbonus_id INTEGER, status INTEGER);
CREATE TABLE tombrafoot_type (type_id INTEGER PRIMARY KEY, events_count INTEGER, sport_id INTEGER,
  product_id INTEGER, label TEXT, outcome_labels TEXT, barcode_id INTEGER, deeplink TEXT, max_stake INTEGER);
CREATE TABLE res_foot (res_foot_id INTEGER, pari_type_id INTEGER, event_id INTEGER, fin_ts INTEGER, pactole TEXT,
  numtir_interne INTEGER, game_id INTEGER, status_ref INTEGER, payment_ts INTEGER, gagnantes TEXT, rapports TEXT,
  pronostics TEXT, completed INTEGER, tombrafoot_type_id INTEGER);
CREATE TABLE res_foot_pari (numtir_interne INTEGER, foot_no INTEGER, event_id INTEGER, market_id INTEGER,
  equipe1 TEXT, equipe2 TEXT, handicap INTEGER, result TEXT, score TEXT);
)sql";
}

}  // namespace backend
