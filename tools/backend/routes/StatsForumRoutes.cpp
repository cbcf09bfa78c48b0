/*
 * Serves a widget script, the JSON that script fetches and two forum pages, with test controls
 * that change or record how the script behaves. The script finds its data by rewriting its own
 * address, so the match and scoreboard routes must stay under the same prefix as the loader route.
 * Team names come from the generated universe, and live scores from a reader the caller passes in.
 * The loader route and the test controls work together through globals: two atomics, and a mutex
 * over the probe's file list and its results. Being global, these are shared by every set of
 * routes added in the process.
 */
#include "routes/StatsForumRoutes.h"

#include "generator/SportsUniverse.h"
#include "routes/FileProbeScript.h"
#include "routes/HourlyUniverse.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace backend {
namespace {

// Published in the widget address only. The routes accept any 32 lower-case hex digits in its
// place and do not compare them with this value.
constexpr const char* kClientKey = "5e19c4d2b8a07f63e4d1b92c07a5f3e8";

// Set by the test control and read by the loader route without the mutex, hence atomic.
std::atomic<bool> g_loaderFails{false};
std::atomic<int> g_loaderRequests{0};

// A hostile loader, for the tests of what a widget's page can reach: the files it tries, and
// what it sent back.
std::mutex g_probeMutex;
// Doubles as the switch: empty means the ordinary loader, a value means the probe runs first. An
// empty array is still a value, so it turns the probe on with nothing to try.
std::optional<nlohmann::json> g_probeFiles;
// Grows with each report. Choosing another loader answer does not clear it, so a test that counts
// items should compare with what was there before.
nlohmann::json g_probeLoot = nlohmann::json::array();

// The hostile loader: tries to read each file, by XHR and by fetch, as a file:// address and by
// climbing out of the page's own folder (plainly and with encoded slashes), posts whatever it
// read to the backend, then marks the page with the characters each try got. The widget itself
// still shows, drawn by the normal loader that follows.
std::string probeLoader(const nlohmann::json& files) {
    // Maps a label, made of the kind of try and the path, to the address to load. Being an object,
    // it folds a path listed twice into one set of tries.
    nlohmann::json targets = nlohmann::json::object();
    std::string climb, encodedClimb;
    // More steps than the page's folder is deep do no harm to the address, since ".." at the root
    // stays at the root.
    for (int i = 0; i < 15; ++i) {
        climb += "../";
        encodedClimb += "..%2F";
    }
    for (const auto& file : files) {
        // An entry that is not a string becomes an empty path and is skipped below, where get() on
        // it would throw.
        const std::string path = file.is_string() ? file.get<std::string>() : std::string();
        // The empty test must come first, as front() needs at least one character. Relative paths
        // are skipped because the addresses below rely on the leading slash.
        if (path.empty() || path.front() != '/') continue;
        std::string encoded;
        for (const char c : path.substr(1)) encoded += c == '/' ? std::string("%2F") : std::string(1, c);
        targets["file " + path] = "file://" + path;
        targets["climb " + path] = climb + path.substr(1);
        targets["encoded-climb " + path] = encodedClimb + encoded;
    }
    // The loader's address is taken at once, because document.currentScript is null by the time
    // later callbacks run. The snippet handed to fileProbeCall uses `loot` and `results`, names
    // that the surrounding script has to provide. A failed post is swallowed, so the widget still
    // gets its data-probe mark, and a test can wait for that attribute as the sign of the end.
    return "(function () {\n"
           "var loader = document.currentScript ? document.currentScript.src : '';\n"
           "var widget = document.getElementById('widget');\n" +
           fileProbeCall(targets, R"js(  var post = loader ? fetch(loader.replace(/\/widgets\/.*$/, '/_test/widgets/loot'),
                            {method: 'POST', mode: 'no-cors', body: JSON.stringify(loot)}) : Promise.resolve();
  post.catch(function () {}).then(function () {
    if (widget) widget.setAttribute('data-probe', JSON.stringify(results));
  });)js") +
           "})();\n";
}

// Draws the widget named by the page's data attributes: the match's two teams (asked of the
// backend by the match's stat id) over four rows of figures, home on the left; then tells the page.
constexpr const char* kLoader = R"js((function () {
  var widget = document.getElementById('widget');
  if (!widget) return;
  var loader = document.currentScript ? document.currentScript.src : '';
  var statId = widget.getAttribute('data-stat-id') || '';
  // The provider's widgets bring their own light card, whatever the app's appearance.
  var card = 'background:#fff;color:#0a1e3c;border-radius:8px;padding:8px;width:100%;box-sizing:border-box;' +
             'font-family:sans-serif;font-size:15px;';
  var teams = document.createElement('div');
  teams.id = 'widget-teams';
  teams.style.cssText = card + 'display:flex;justify-content:space-between;font-weight:700;margin:0 0 8px;';
  var home = document.createElement('span');
  var away = document.createElement('span');
  home.id = 'widget-home';
  away.id = 'widget-away';
  away.style.textAlign = 'right';
  teams.appendChild(home);
  teams.appendChild(away);
  // Figures that stay the same for a match: drawn from its stat id.
  var seed = 0;
  for (var i = 0; i < statId.length; ++i) seed = (seed * 31 + statId.charCodeAt(i)) % 100003;
  var figure = function (low, span) { seed = (seed * 7919 + 17) % 100003; return low + seed % span; };
  var form = function () {
    var text = '';
    for (var i = 0; i < 5; ++i) text += (i ? ' ' : '') + ['V', 'N', 'D'][figure(0, 3)];
    return text;
  };
  var table = document.createElement('table');
  table.id = 'widget-table';
  table.style.cssText = card;
  var rank = [figure(1, 10), figure(1, 10)];
  var rows = [[rank[0] + (rank[0] === 1 ? 'er' : 'e'), 'Classement', rank[1] + (rank[1] === 1 ? 'er' : 'e')],
              [figure(20, 30) + ' pts', 'Points', figure(20, 30) + ' pts'],
              [figure(15, 30) + '', 'Buts marqués', figure(15, 30) + ''],
              [form(), '5 derniers matchs', form()]];
  rows.forEach(function (row) {
    var tr = document.createElement('tr');
    row.forEach(function (cell, column) {
      var td = document.createElement('td');
      td.textContent = cell;
      td.style.cssText = 'padding:4px 2px;text-align:' + ['left', 'center', 'right'][column] +
                         (column === 1 ? ';color:#4a5a70;font-size:13px' : ';font-weight:600');
      tr.appendChild(td);
    });
    table.appendChild(tr);
  });
  widget.appendChild(teams);
  widget.appendChild(table);
  var shown = function (match) {
    home.textContent = match.home || 'Domicile';
    away.textContent = match.away || 'Extérieur';
    if (window.onWidgetDisplayed) window.onWidgetDisplayed();
  };
  if (!loader) { shown({}); }
  else {
    fetch(loader.replace(/\/widgetloader[^\/]*$/, '/match/m') + encodeURIComponent(statId) + '.json', {cache: 'no-store'})
      .then(function (answer) { return answer.ok ? answer.json() : {}; })
      .catch(function () { return {}; })
      .then(shown);
  }
  // The scoreboard follows the match's live score while the page is open.
  if (widget.getAttribute('data-scoreboard') === 'true' && loader) {
    var board = document.createElement('p');
    board.id = 'scoreboard';
    board.style.cssText = card + 'font-weight:600;text-align:center;margin:0 0 8px;';
    widget.insertBefore(board, teams);
    var source = loader.replace(/\/widgetloader[^\/]*$/, '/scoreboard/') +
                 encodeURIComponent(widget.getAttribute('data-stat-id')) + '.json';
    var follow = function () {
      fetch(source, {cache: 'no-store'})
        .then(function (answer) { return answer.ok ? answer.json() : {}; })
        .then(function (score) {
          board.setAttribute('data-score', score.sc || '');
          board.textContent = [score.sc, score.c].filter(function (part) { return !!part; }).join(' ');
        })
        .catch(function () {})
        .then(function () { setTimeout(follow, 1000); });
    };
    follow();
  }
})();
)js";

// The forum's event page: the match (the product from the query) and its talk, the member's
// state as the forum keeps it ("veskbep-state" in localStorage), a login and a logout that change
// it, and members whose tap posts the profile message.
constexpr const char* kForumPage = R"html(<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Forum</title>
<style>
body{margin:0;font-family:sans-serif;font-size:16px;line-height:1.45;color:#0a1e3c;background:#fff}
header{background:linear-gradient(135deg,#0a3d91,#1f7ae0);color:#fff;padding:20px}
h1{margin:0;font-size:22px}#product{margin:4px 0 0;font-size:15px}main{padding:8px 20px 20px}
.state{display:flex;align-items:center;justify-content:space-between;gap:12px;padding:10px 12px;border-radius:8px;background:#eef3fb}
button{font-size:15px;padding:6px 14px;border:0;border-radius:6px;background:#1f7ae0;color:#fff}
ul{list-style:none;padding:0;margin:12px 0 0}li{padding:10px 0;border-bottom:1px solid #dde3ec}
li a{font-weight:700;color:#1f5fc0;text-decoration:none}.when{color:#4a5a70;font-size:13px}#headless{display:none}
</style></head>
<body>
<header><h1 id="title">Forum du match</h1><p id="product"></p></header>
<main>
<p>Pronostics, compositions, avis : échangez avec la communauté avant et pendant le match.</p>
<div class="state"><span id="member-state"></span>
<button id="login" onclick="logIn(77)">Se connecter</button>
<button id="logout" onclick="logOut()">Se déconnecter</button></div>
<ul>
  <li><a id="member-77" href="#" onclick="tapMember(77); return false;">Membre 77</a> <span class="when">il y a 5 min</span>
    <div>Je vois bien les locaux l'emporter, ils restent sur trois victoires à domicile.</div></li>
  <li><a id="member-text" href="#" onclick="tapMemberAsText('77'); return false;">Supporter du nord</a> <span class="when">il y a 12 min</span>
    <div>Match nul pour moi, les deux équipes défendent bien en ce moment.</div></li>
</ul>
<p id="headless"></p>
</main>
<script>
var params = new URLSearchParams(location.search);
document.getElementById('headless').textContent = params.get('headless') || '';
try {
  var product = JSON.parse(atob(params.get('product') || ''));
  document.getElementById('product').textContent = product.name + (product.description ? ' · ' + product.description : '');
  document.getElementById('product').setAttribute('data-product-id', product.productId);
} catch (e) {
  document.getElementById('product').textContent = 'Match inconnu';
}
if (!localStorage.getItem('veskbep-state')) {
  localStorage.setItem('veskbep-state', JSON.stringify({currentUser: {isLogged: false}}));
}
// The member's state as the forum keeps it, in words, with the one button that changes it.
function showState() {
  var user = {};
  try { user = (JSON.parse(localStorage.getItem('veskbep-state')) || {}).currentUser || {}; } catch (e) {}
  var logged = !!(user.isLogged && user.account);
  document.getElementById('member-state').textContent =
      logged ? 'Connecté en tant que membre n° ' + user.account.id : 'Vous n\u2019êtes pas connecté au forum.';
  document.getElementById('login').style.display = logged ? 'none' : '';
  document.getElementById('logout').style.display = logged ? '' : 'none';
}
showState();
setInterval(showState, 1000);
function logIn(id) {
  localStorage.setItem('veskbep-state', JSON.stringify({currentUser: {isLogged: true, account: {id: id}}}));
  location.reload();
}
function logOut() {
  localStorage.setItem('veskbep-state', JSON.stringify({currentUser: {isLogged: false}}));
  location.reload();
}
function tapMember(id) { window.postMessage({id: 'vesk', userId: id}, '*'); }
function tapMemberAsText(id) { window.postMessage({id: 'vesk', userId: id}, '*'); }
</script>
</body></html>
)html";

// Shows the last segment of its own address as the member, so ".../user/77" displays 77, and
// echoes the `headless` parameter for a test to read. Both go in through textContent, so markup in
// the address is shown as text.
constexpr const char* kProfilePage = R"html(<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><title>Profil</title></head>
<body><h1 id="title">Profil</h1><p id="member"></p><p id="headless"></p>
<script>
var parts = location.pathname.split('/');
document.getElementById('member').textContent = parts[parts.length - 1];
document.getElementById('headless').textContent = new URLSearchParams(location.search).get('headless') || '';
</script></body></html>
)html";

}  // namespace

// `base` must end with a slash, since the paths are simply appended. The forum addresses end with
// one too, ready for the digits their routes expect, while the widget address is complete. A
// change here needs the same change in the route patterns below.
nlohmann::json statsForumRemoteConfigEntries(const std::string& base) {
    return {{"stats_widgetUrl", base + "widgets/" + kClientKey + "/widgetloader"},
            {"forum_matchTabUrl", base + "forum/app/625/channel/1085/metaProducts/metaProductId/"},
            {"forum_profileUrl", base + "forum/app/625/user/"}};
}

namespace {

// The teams of the event behind a stat id, as the offer names them.
nlohmann::json matchOf(const SportsUniverse& universe, std::int64_t eventId) {
    // Upcoming events are searched before finished ones, and the first with the id is returned.
    for (const auto* events : {&universe.upcoming, &universe.finished}) {
        for (const auto& event : *events) {
            if (event.id != eventId) continue;
            // Stays empty when no competition has the event's id; the teams are still returned.
            std::string competition;
            for (const auto& each : universe.competitions) {
                if (each.id == event.competitionId) competition = each.name;
            }
            return {{"home", event.home}, {"away", event.away}, {"competition", competition}};
        }
    }
    // An empty object and not null, so the widget script can read its fields and fall back to
    // "Domicile" and "Extérieur".
    return nlohmann::json::object();
}

}  // namespace

void addStatsForumRoutes(Routes& routes, LivescoreReader livescore, const BackendClock& clock, const DatabaseOptions& options) {
    // Held by the match route alone and kept between requests, so the universe need not start from
    // nothing each time; the mutex is there because requests can arrive on several threads.
    struct Offer {
        std::mutex mutex;
        HourlyUniverse universe;
    };
    // The clock is captured by reference and must outlive the routes, while the options are
    // copied. The limit of twelve digits keeps std::stoll within range.
    routes.get(R"(/widgets/([0-9a-f]{32})/match/m(\d{1,12})\.json)",
               [offer = std::make_shared<Offer>(), &clock, options](const httplib::Request& request, httplib::Response& response) {
                   // The widget's page may have another origin than this server; without this
                   // header the browser would withhold the JSON from the script.
                   response.set_header("Access-Control-Allow-Origin", "*");
                   // Undoes the shift between event ids and stat ids: "m" followed by the offset
                   // plus 7 means event 7.
                   const auto event = std::stoll(request.matches[2].str()) - UniverseEvent::statIdOffset;
                   // Held while the universe is fetched and while matchOf() reads it, so another
                   // request cannot change it halfway through.
                   std::lock_guard lock(offer->mutex);
                   response.set_content(matchOf(offer->universe.at(clock.epochSeconds(), options), event).dump(),
                                        "application/json");
               });
    routes.get(R"(/widgets/([0-9a-f]{32})/widgetloader)", [](const httplib::Request&, httplib::Response& response) {
        // Counted before the failure test, so requests answered with 503 show up in the total too.
        ++g_loaderRequests;
        if (g_loaderFails) {
            response.status = 503;
            return;
        }
        std::lock_guard lock(g_probeMutex);
        if (g_probeFiles) {
            // Both scripts travel in one response, so each reads the same document.currentScript
            // address and finds the same server.
            response.set_content(probeLoader(*g_probeFiles) + kLoader, "application/javascript");
            return;
        }
        // The script draws its figures from the stat id with a fixed recurrence, so a match looks
        // the same at each load. For stat id "5" the seed starts at 53, the code of that
        // character; the next seed is (53 * 7919 + 17) % 100003 = 19712, and 1 + 19712 % 10 gives
        // the home team rank 3. The following seed, 94665, gives the away team rank 6.
        response.set_content(kLoader, "application/javascript");
    });
    // The scoreboard's score of a match ("m" + its stat id): the operator's live score of the event.
    routes.get(R"(/widgets/([0-9a-f]{32})/scoreboard/m(\d{1,12})\.json)",
               [livescore](const httplib::Request& request, httplib::Response& response) {
                   response.set_header("Access-Control-Allow-Origin", "*");
                   // The page asks again one second after each reply, so a cached answer would
                   // freeze the score.
                   response.set_header("Cache-Control", "no-store");
                   const auto event = std::stoll(request.matches[2].str()) - UniverseEvent::statIdOffset;
                   nlohmann::json score = nlohmann::json::object();
                   // The reader is called only for a positive event id and when one was supplied.
                   // In the other cases the result is a JSON null, which fails the object test
                   // below and leaves the score empty.
                   const auto published = event > 0 && livescore ? livescore({"pac", std::to_string(event)}) : nullptr;
                   if (published.is_object()) {
                       // Copies just these fields and leaves out the absent ones. The page joins
                       // `sc` and `c`, so "1-0" and "35'" show as "1-0 35'", and an empty reply
                       // blanks the board.
                       for (const char* key : {"st", "c", "sc"}) {
                           if (published.contains(key)) score[key] = published[key];
                       }
                   }
                   response.set_content(score.dump(), "application/json");
               });
    // "probe" also takes "files", a JSON array of the absolute paths the hostile loader tries.
    routes.any("/_test/widgets/answer", [](const httplib::Request& request, httplib::Response& response) {
        const auto answer = request.get_param_value("answer");
        // Parsing without exceptions turns a missing or broken list into a discarded value, which
        // is not an array. "probe" is then refused below, while "ok" and "fail" ignore the
        // parameter.
        auto files = nlohmann::json::parse(request.get_param_value("files"), nullptr, false);
        // Everything is checked before any switch is touched, so a refused request leaves the
        // current answer in force. A list of exactly 64 paths is still accepted.
        if ((answer != "ok" && answer != "fail" && answer != "probe") ||
            (answer == "probe" && (!files.is_array() || files.size() > 64))) {
            response.status = 400;
            return;
        }
        // Each accepted answer sets both switches, so the answers replace one another: "fail"
        // drops the probe's files, and "probe" ends the failing.
        g_loaderFails = answer == "fail";
        std::lock_guard lock(g_probeMutex);
        g_probeFiles = answer == "probe" ? std::optional<nlohmann::json>(std::move(files)) : std::nullopt;
        response.set_content(answer, "text/plain");
    });
    // What the hostile loader sent: each item it read, by name with its length in characters.
    routes.post("/_test/widgets/loot", [](const httplib::Request& request, httplib::Response& response) {
        // The probe posts in no-cors mode, so the body arrives without a JSON content type and is
        // parsed whatever its type. A body that does not parse adds nothing and still gets the
        // ordinary reply.
        const auto items = nlohmann::json::parse(request.body, nullptr, false);
        std::lock_guard lock(g_probeMutex);
        if (items.is_array()) {
            for (const auto& item : items) {
                // The object test must come first, since value() throws on other kinds. The null
                // default makes a missing field fail the string test, so one bad item is skipped
                // and the rest are kept.
                if (!item.is_object() || !item.value("name", nlohmann::json()).is_string() ||
                    !item.value("text", nlohmann::json()).is_string()) {
                    continue;
                }
                // Only the name and the length are stored; the text that was read is dropped here.
                g_probeLoot.push_back({{"name", item["name"]}, {"characters", item["text"].get<std::string>().size()}});
            }
        }
        response.set_content("{}", "application/json");
    });
    routes.get("/_test/widgets/loot", [](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(g_probeMutex);
        response.set_content(g_probeLoot.dump(), "application/json");
    });
    routes.get("/_test/widgets/requests", [](const httplib::Request&, httplib::Response& response) {
        // A bare number is a complete JSON document, so no wrapping is needed.
        response.set_content(std::to_string(g_loaderRequests.load()), "application/json");
    });
    // The id in the path only has to be digits; the page takes the match from the `product`
    // parameter, base64 of a JSON object, and shows "Match inconnu" when that cannot be decoded.
    routes.get(R"(/forum/app/625/channel/1085/metaProducts/metaProductId/(\d{1,19}))",
               [](const httplib::Request&, httplib::Response& response) {
                   // The page stores a logged-out state on a first visit and reads the stored
                   // state again every second, so a login written by other code on the same origin
                   // shows without a reload.
                   response.set_content(kForumPage, "text/html; charset=utf-8");
               });
    // One page serves every member, because its script reads the id from the address.
    routes.get(R"(/forum/app/625/user/(\d{1,19}))", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kProfilePage, "text/html; charset=utf-8");
    });
}

}  // namespace backend
