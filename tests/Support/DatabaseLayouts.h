/*
 * Holds the tables of the offer and results databases as plain data and turns them into CREATE
 * statements. The published layouts are constants shared by all callers, so a test that wants a
 * damaged or altered file derives it: createSql can leave out a table or a column, and uppercased
 * returns a changed copy whose createSql works the same way. Tables and columns come out in the
 * order they are listed.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

// A database file's tables, each with its columns and their declared types, in order.
struct DatabaseLayout {
    struct Column {
        // Name and type go into the SQL as they stand, without quotes, so the name must be a plain
        // identifier and not an SQL keyword that SQLite reserves.
        std::string name;
        std::string type;
    };
    struct Table {
        std::string name;
        // At least one column has to remain in the statement, as SQLite takes no empty column
        // list. For a table with a single column, such as res_combi_bonus, leave out the whole
        // table instead of the column.
        std::vector<Column> columns;
    };
    std::vector<Table> tables;

    // The CREATE statements; without `table` at all when `column` is empty, else without
    // that one column of it.
    std::string createSql(const std::string& table = "", const std::string& column = "") const {
        std::string sql;
        for (const auto& t : tables) {
            // For the table "home" alone its statement is missing; for "home" and "pos" it becomes
            // CREATE TABLE home (market_id INTEGER). A name that matches nothing changes nothing
            // and raises no error, so a misspelt one yields the full layout. A column without a
            // table has no effect either.
            if (t.name == table && column.empty()) continue;
            std::string columns;
            for (const auto& c : t.columns) {
                if (t.name == table && c.name == column) continue;
                // The comma depends on what has been kept so far, not on the position in the list,
                // so leaving out the first column does not start the list with a comma.
                columns += (columns.empty() ? "" : ", ") + c.name + " " + c.type;
            }
            // Every statement ends in a semicolon, so the result is a script: run it with
            // something like sqlite3_exec, since sqlite3_prepare_v2 compiles just the first
            // statement.
            sql += "CREATE TABLE " + t.name + " (" + columns + ");\n";
        }
        return sql;
    }

    // The same layout with every table and column name in upper case.
    DatabaseLayout uppercased() const {
        // A full copy, as the source is usually one of the shared constant layouts.
        DatabaseLayout upper = *this;
        const auto up = [](std::string text) {
            // Changes ASCII letters only and ignores the locale: 'n' is 110 - 97 + 65 = 78, 'N',
            // while digits and underscores stay, so offer_1n2 becomes OFFER_1N2.
            for (auto& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            return text;
        };
        for (auto& t : upper.tables) {
            t.name = up(t.name);
            // The types keep their case. SQLite matches names without regard to ASCII case, so
            // lower-case queries still find these columns; only code that compares the names
            // itself sees a difference.
            for (auto& c : t.columns) c.name = up(c.name);
        }
        return upper;
    }
};

// The offer file as the server publishes it: the tables and columns the app's queries name,
// with the storage they are read with, and nothing else.
inline const DatabaseLayout& publishedOfferLayout() {
    // Built on the first call and kept until the program exits, so the reference stays valid. The
    // braces fill the structs by position, name before type and name before columns; reordering
    // those fields would swap the meaning of every entry or stop it compiling.
    static const DatabaseLayout layout{{
        {"offer_1n2",
         {{"event_id", "INTEGER"}, {"comp_ref", "INTEGER"}, {"start_ts", "INTEGER"}, {"fin_ts", "INTEGER"},
          {"event_type", "INTEGER"}, {"match", "TEXT"}, {"market_count", "INTEGER"}, {"stat_id", "INTEGER"},
          {"boost_enabled", "INTEGER"}, {"edito", "TEXT"}}},
        {"market",
         {{"market_id", "INTEGER"}, {"event_id", "INTEGER"}, {"lib", "TEXT"}, {"handicap", "TEXT"},
          {"template_id", "INTEGER"}, {"index_list", "INTEGER"}, {"pari_type_ref", "INTEGER"},
          {"boost_enabled", "INTEGER"}, {"pos", "INTEGER"}, {"sort_order", "INTEGER"}, {"status_ref", "INTEGER"},
          {"authorizationExclusion", "TEXT"}}},
        {"buttons",
         {{"market_id", "INTEGER"}, {"pos", "INTEGER"}, {"lib", "TEXT"}, {"cote", "REAL"}, {"status", "INTEGER"},
          {"winner", "INTEGER"}, {"tendance", "INTEGER"}, {"team", "TEXT"}, {"sort_order", "INTEGER"},
          {"button_percentage", "INTEGER"}}},
        {"pari_type",
         {{"pari_type_id", "INTEGER"}, {"pari_type", "TEXT"}, {"pari_type_description", "TEXT"},
          {"pari_type_new", "INTEGER"}}},
        {"comp",
         {{"comp_id", "INTEGER"}, {"comp", "TEXT"}, {"sport_ref", "INTEGER"}, {"comp_order", "INTEGER"},
          {"comp_flag", "TEXT"}}},
        {"sports", {{"sport_id", "INTEGER"}, {"sport", "TEXT"}, {"sport_shortcut", "TEXT"}, {"sortorder", "INTEGER"}}},
        {"home", {{"market_id", "INTEGER"}, {"pos", "INTEGER"}}},
        {"info",
         {{"boost_minimum_price_cents", "INTEGER"}, {"boost_additional_winning_limit_cents", "INTEGER"},
          {"boost_enabled", "INTEGER"}, {"betcomponent_min_global_price_cents", "INTEGER"},
          {"betcomponent_max_global_price_cents", "INTEGER"}, {"betcomponent_max_potential_win_cents", "INTEGER"}}},
        {"widgets", {{"widget_id", "INTEGER"}, {"widget_key", "TEXT"}}},
        {"sport_widgets", {{"sport_ref", "INTEGER"}, {"widget_ref", "INTEGER"}, {"sort_order", "INTEGER"}}},
        {"market_groups", {{"market_group_uuid", "TEXT"}, {"market_group_label", "TEXT"}}},
        {"sport_market_groups", {{"market_group_ref", "TEXT"}, {"sport_ref", "INTEGER"}, {"sort_order", "INTEGER"}}},
        {"market_group_pari_types", {{"market_group_ref", "TEXT"}, {"pari_type_ref", "INTEGER"}}},
        {"combi_bonus",
         {{"marketbonus_id", "INTEGER"}, {"fin_ts", "INTEGER"}, {"bonus_per", "INTEGER"}, {"cote_before", "REAL"},
          {"cote_after", "REAL"}, {"tendance", "INTEGER"}, {"comp_ref", "INTEGER"}, {"sport_ref", "INTEGER"},
          {"index_list", "INTEGER"}, {"combi_bonus_market_type_id", "INTEGER"},
          {"combi_bonus_market_type_label", "TEXT"}}},
        {"offer_bonus",
         {{"marketbonus_id", "INTEGER"}, {"market_id", "INTEGER"}, {"event_id", "INTEGER"}, {"outcome_pos", "INTEGER"},
          {"cote", "REAL"}, {"match", "TEXT"}, {"pronostic", "TEXT"}, {"sortorder", "INTEGER"},
          {"index_list", "INTEGER"}}},
        {"boost_grid", {{"level", "INTEGER"}, {"percentage_cents", "INTEGER"}, {"grid_id", "TEXT"}}},
        {"tombrafoot_grid",
         {{"id", "INTEGER"}, {"type_id", "INTEGER"}, {"pari_type_id", "INTEGER"}, {"grid_number", "INTEGER"},
          {"end_date", "INTEGER"}, {"pactole", "TEXT"}, {"sort_order", "INTEGER"}, {"status_id", "INTEGER"},
          {"numtir_interne", "INTEGER"}, {"game_id", "INTEGER"}, {"pool_id", "INTEGER"}}},
        {"tombrafoot_type",
         {{"type_id", "INTEGER"}, {"events_count", "INTEGER"}, {"sport_id", "INTEGER"}, {"product_id", "INTEGER"},
          {"label", "TEXT"}, {"outcome_labels", "TEXT"}, {"barcode_id", "INTEGER"}, {"deeplink", "TEXT"},
          {"max_stake", "INTEGER"}, {"max_double", "INTEGER"}, {"max_triple", "INTEGER"}}},
        {"tombrafoot_event",
         {{"id", "INTEGER"}, {"numtir_interne", "INTEGER"}, {"event_id", "INTEGER"}, {"market_id", "INTEGER"},
          {"sort_order", "INTEGER"}, {"team_1", "TEXT"}, {"team_2", "TEXT"}, {"status_id", "INTEGER"},
          {"event_date", "INTEGER"}, {"handicap", "INTEGER"}}},
        {"tombrafoot_outcome",
         {{"tombrafoot_event_id", "INTEGER"}, {"pos", "INTEGER"}, {"label", "TEXT"}, {"percentage", "INTEGER"}}},
    }};
    // The types are bare INTEGER, TEXT or REAL, with no key, NOT NULL or default, so test rows can
    // go in in any order, with repeated ids or missing values.
    return layout;
}

// The results file as the server publishes it, likewise, with the tables that are only
// indexed or written to after each installation.
inline const DatabaseLayout& publishedResultsLayout() {
    // The tables comp and tombrafoot_type exist in both files but differ: here comp has no
    // comp_flag and lists comp_order before sport_ref, and tombrafoot_type ends at max_stake. A
    // change to one layout therefore does not carry over to the other.
    static const DatabaseLayout layout{{
        {"res_foot",
         {{"res_foot_id", "INTEGER"}, {"pari_type_id", "INTEGER"}, {"event_id", "INTEGER"}, {"fin_ts", "INTEGER"},
          {"pactole", "TEXT"}, {"numtir_interne", "INTEGER"}, {"game_id", "INTEGER"}, {"status_ref", "INTEGER"},
          {"payment_ts", "INTEGER"}, {"gagnantes", "TEXT"}, {"rapports", "TEXT"}, {"pronostics", "TEXT"},
          {"completed", "INTEGER"}, {"tombrafoot_type_id", "INTEGER"}}},
        {"tombrafoot_type",
         {{"type_id", "INTEGER"}, {"events_count", "INTEGER"}, {"sport_id", "INTEGER"}, {"product_id", "INTEGER"},
          {"label", "TEXT"}, {"outcome_labels", "TEXT"}, {"barcode_id", "INTEGER"}, {"deeplink", "TEXT"},
          {"max_stake", "INTEGER"}}},
        {"res_foot_pari",
         {{"numtir_interne", "INTEGER"}, {"foot_no", "INTEGER"}, {"event_id", "INTEGER"}, {"market_id", "INTEGER"},
          {"equipe1", "TEXT"}, {"equipe2", "TEXT"}, {"handicap", "INTEGER"}, {"result", "TEXT"}, {"score", "TEXT"}}},
        {"res_market", {{"market_id", "INTEGER"}, {"event_id", "INTEGER"}, {"result", "TEXT"}}},
        {"res_offer_1n2", {{"event_id", "INTEGER"}, {"score", "TEXT"}}},
        {"res_outcome",
         {{"outcome_id", "INTEGER"}, {"event_id", "INTEGER"}, {"market_id", "INTEGER"}, {"libelle", "TEXT"},
          {"position", "INTEGER"}, {"result", "INTEGER"}}},
        {"res_offer_bonus", {{"marketbonus_id", "INTEGER"}, {"status", "INTEGER"}}},
        {"res_combi_bonus", {{"marketbonus_id", "INTEGER"}}},
        {"comp", {{"comp_id", "INTEGER"}, {"comp", "TEXT"}, {"comp_order", "INTEGER"}, {"sport_ref", "INTEGER"}}},
    }};
    return layout;
}

}  // namespace quorva::test
