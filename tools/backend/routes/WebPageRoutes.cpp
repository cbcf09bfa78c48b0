#include "routes/WebPageRoutes.h"

#include <string>

namespace backend {
namespace {

// On load the page posts one message to each handler the app's web screens register, and
// notes in its own DOM which handlers it found.
constexpr const char* kBridgePage = R"html(<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><title>Passerelle</title></head>
<body>
<h1 id="title">Passerelle</h1>
<a id="other" href="/pages/other">Autre page</a>
<a id="popup" href="/pages/other" target="_blank">Nouvelle fenêtre</a>
<p id="handlers"></p>
<script>
function post(name, body) {
  var handlers = window.webkit && window.webkit.messageHandlers;
  var found = !!(handlers && handlers[name]);
  var list = document.getElementById('handlers');
  list.textContent += (list.textContent ? ',' : '') + name + (found ? ':yes' : ':no');
  if (found) handlers[name].postMessage(body);
}
window.addEventListener('load', function () {
  post('nativeMessageHandler', 'webViewCallBack');
  post('onForumProfileClicked', {id: 'vesk', userId: 42});
});
</script>
</body></html>
)html";

constexpr const char* kOtherPage = R"html(<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><title>Autre</title></head>
<body><h1 id="title">Autre page</h1></body></html>
)html";

// The operator's pages the app's menu, privacy centre and links open. Each links to a page of
// its own site and to an outside site, so leaving a page can be tried.
std::string operatorPage(const std::string& id, const std::string& title, const std::string& body) {
    return "<!doctype html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width\"><title>" + title + "</title></head>\n"
           "<body id=\"" + id + "\"><h1 id=\"title\">" + title + "</h1>\n" + body +
           "\n<p><a id=\"inside\" href=\"/pages/info\">Informations</a></p>"
           "\n<p><a id=\"outside\" href=\"https://www.example.org/\">Site externe</a></p>\n</body></html>\n";
}

struct OperatorPage {
    const char* path;
    const char* id;
    const char* title;
    const char* body;
};

constexpr OperatorPage kOperatorPages[] = {
    {"/pages/forum/", "forum", "Forum Quorva Sport",
     "<p>Les derniers sujets de la communauté : pronostics du week-end, Ligue 1, Top 14.</p>"},
    {"/pages/charte-vie-privee.html", "charter", "Charte de vie privée",
     "<p>Quorva Sport traite vos données pour vous proposer ses services, mesurer l'audience et "
     "personnaliser la publicité, selon vos choix de consentement.</p>"},
    {"/pages/partenaires", "partners", "Nos partenaires",
     "<ul><li>Mesure d'audience</li><li>Attribution</li><li>Notifications</li></ul>"},
    {"/pages/virement-gains", "kow", "Virement de vos gains",
     "<p>Présentez ce code au détaillant pour recevoir vos gains par virement.</p><p id=\"code\">KOW-4821-7730</p>"},
    {"/pages/info", "info", "Informations", "<p>Une page d'information de l'opérateur.</p>"},
    {kPoolHelpPagePath, "tombraHelp", "Comment jouer à Tombra Sports",
     "<p>Choisissez une grille de 7, 12 ou 15 matchs et pronostiquez chaque match : 1 (victoire à domicile), "
     "N (match nul) ou 2 (victoire à l'extérieur).</p>"
     "<p>Un double ou un triple sur un match multiplie le nombre de lignes et la mise.</p>"
     "<p>Les rapports sont partagés entre les gagnants de chaque rang, selon le nombre de bons pronostics.</p>"},
    // Opened from the side menu.
    {"/jeu-responsable", "responsible", "Jouer responsable",
     "<p>Le jeu doit rester un plaisir. Fixez-vous des limites de mise et de temps.</p>"
     "<p>Besoin d'aide ? Joueurs Info Service : 09 74 75 13 13 (appel non surtaxé).</p>"},
    {"/newsletter", "newsletter", "Newsletter Quorva Sport",
     "<p>Recevez chaque semaine les grands rendez-vous sportifs et nos nouveautés.</p>"
     "<form><input id=\"email\" type=\"email\" placeholder=\"Votre e-mail\"><button>S'inscrire</button></form>"},
};

}  // namespace

void addWebPageRoutes(Routes& routes) {
    for (const auto& page : kOperatorPages) {
        routes.get(page.path, [html = operatorPage(page.id, page.title, page.body)](const httplib::Request&,
                                                                                   httplib::Response& response) {
            response.set_content(html, "text/html; charset=utf-8");
        });
    }
    routes.get("/pages/bridge", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kBridgePage, "text/html; charset=utf-8");
    });
    routes.get("/pages/other", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kOtherPage, "text/html; charset=utf-8");
    });
}

}  // namespace backend
