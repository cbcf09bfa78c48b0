/*
 * Serves fixed HTML pages for the app's web screens and builds the addresses that lead to them.
 * Most pages are rows of one table, which operatorPage wraps in a common shell when
 * addWebPageRoutes registers them; the bridge page and the page it links to are whole documents of
 * their own. Nothing here changes after registration, so the handlers share no mutable state.
 * operatorPageUrl does not look its path up in the table, so a caller must pass a path that is
 * registered here.
 */
#include "routes/WebPageRoutes.h"

#include "BackendOptions.h"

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

// Target of both links of the bridge page, one followed in place and one asking for a new window.
// Its heading has the same id, "title", as the bridge page's, so a script can read which page is
// showing.
constexpr const char* kOtherPage = R"html(<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><title>Autre</title></head>
<body><h1 id="title">Autre page</h1></body></html>
)html";

// The operator's pages the app's menu, privacy centre, promotions and adverts open, set as a
// phone page is: one readable column under a coloured band. Each links to a page of its own site
// and to an outside site, so leaving a page can be tried.
std::string operatorPage(const std::string& id, const std::string& title, const std::string& body) {
    // The three texts are joined in as they are, without escaping, so they must already be valid
    // HTML. For id "info" the result has <body id="info">, while the heading and the two links
    // have the fixed ids "title", "inside" and "outside" whatever the page. The inside link leads
    // to /pages/info, so on that page it leads back to itself. Without the viewport line a phone
    // would lay the page out at desktop width and shrink it.
    return "<!doctype html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width\"><title>" + title + "</title>\n"
           "<style>body{margin:0;font-family:sans-serif;font-size:16px;line-height:1.45;color:#0a1e3c;background:#fff}"
           "header{background:linear-gradient(135deg,#0a3d91,#1f7ae0);color:#fff;padding:28px 20px 20px}"
           "h1{margin:0;font-size:24px;line-height:1.25}main{padding:4px 20px 20px}"
           "a{color:#1f5fc0}.note{color:#4a5a70;font-size:14px}"
           "button{font-size:16px;padding:8px 16px;border:0;border-radius:6px;background:#1f7ae0;color:#fff}"
           "input{font-size:16px;padding:8px;border:1px solid #9aa8bb;border-radius:6px}</style></head>\n"
           "<body id=\"" + id + "\"><header><h1 id=\"title\">" + title + "</h1></header>\n<main>" + body +
           "\n<p><a id=\"inside\" href=\"/pages/info\">Informations</a></p>"
           "\n<p><a id=\"outside\" href=\"https://www.example.org/\">Site externe</a></p>\n</main></body></html>\n";
}

// One row of the page table. The pointers refer to string literals or constants, so a row owns
// nothing and stays valid for the whole run.
struct OperatorPage {
    const char* path;
    // Becomes the id of the body element. It must differ from the ids used inside the page, such
    // as "title", "code" or "email".
    const char* id;
    const char* title;
    // Raw HTML placed inside the main element, ahead of the two common links.
    const char* body;
};

// A new row is enough to serve a new page, as addWebPageRoutes walks the whole table. The forum
// row carries a script that reads the member's state from the page's local storage once a second,
// so a change shows without a reload; a missing or unreadable entry counts as not signed in. The
// pool help row takes its path from the constant in the header, so links built from that constant
// and the page cannot drift apart.
constexpr OperatorPage kOperatorPages[] = {
    {"/pages/forum/", "forum", "Forum Quorva Sport",
     "<p>Les derniers sujets de la communauté : pronostics du week-end, Ligue 1, Top 14.</p>"
     "<ul><li><b>Le multiple du samedi</b> : vos combinés pour la journée de Ligue 1</li>"
     "<li><b>Top 14</b> : qui pour la phase finale ?</li><li><b>Tombra Foot 15</b> : vos grilles de la semaine</li></ul>"
     // The member's state as the forum keeps it, in words.
     "<p id=\"member-state\" class=\"note\"></p><script>function showState(){var u={};"
     "try{u=(JSON.parse(localStorage.getItem('veskbep-state'))||{}).currentUser||{};}catch(e){}"
     "document.getElementById('member-state').textContent=u.isLogged&&u.account?"
     "'Connecté en tant que membre n° '+u.account.id:'Vous n\u2019êtes pas connecté au forum.';}"
     "showState();setInterval(showState,1000);</script>"},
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
    // The promotions' and adverts' own pages (see PromoRoutes and AdvertRoutes).
    {"/pages/promos/bienvenue", "promo-bienvenue", "100 € offerts",
     "<p>Nouveau sur Quorva Sport ? Votre premier pari est remboursé jusqu'à 100 € s'il est perdant.</p>"
     "<p>Inscrivez-vous, placez un premier pari simple ou combiné dans les 30 jours et recevez le remboursement "
     "en paris gratuits sous 72 heures.</p><p class=\"note\">Offre réservée aux nouveaux joueurs majeurs.</p>"},
    {"/pages/promos/avant-premiere", "promo-avant-premiere", "Avant-première",
     "<p>Découvrez avant tout le monde la nouvelle version de l'appli : un panier plus rapide, les cotes boostées "
     "du jour en un geste et vos grilles Tombra Sports toujours à portée de main.</p>"},
    {"/pages/promos/avent", "promo-avent", "Calendrier de l'Avent",
     "<p>Chaque jour de décembre, une case à ouvrir : cotes boostées, paris gratuits et surprises.</p>"
     "<p class=\"note\">Cette opération est terminée. Merci de votre participation !</p>"},
    {"/pages/promos/ancienne", "promo-ancienne", "Ancienne appli",
     "<p>L'ancienne application Quorva Sport n'est plus mise à jour. Toutes ses fonctions sont dans celle-ci.</p>"},
    {"/pages/promos/match", "promo-match", "Cote boostée du match",
     "<p>Sur ce match, la cote du favori est boostée : misez au point de vente avec votre code et "
     "profitez d'un gain plus élevé.</p><p class=\"note\">Cote boostée valable jusqu'au coup d'envoi.</p>"},
    {"/pages/promos/terminee", "promo-terminee", "Offre terminée",
     "<p>Cette offre est terminée. Retrouvez les offres du moment dans l'onglet Promotions.</p>"},
    {"/pages/promos/nouveautes", "advert-nouveautes", "La nouvelle appli",
     "<p>Une appli repensée pour parier plus vite : accueil personnalisé, favoris et live.</p>"},
    {"/pages/promos/paris-sportifs", "advert-paris-sportifs", "Tous nos paris sportifs",
     "<p>Football, tennis, basket, rugby, handball : plus de 8 000 matchs et des milliers de cotes chaque "
     "semaine.</p><p>Composez votre pari dans l'appli et validez-le au point de vente avec votre code.</p>"},
};

}  // namespace

std::string operatorPageUrl(const httplib::Request& request, int openPagesTlsPort, const std::string& path) {
    // Nothing is put between port and path, so the path must begin with a slash: port 8443 and
    // "/pages/info" end in ":8443/pages/info".
    if (openPagesTlsPort > 0) return "https://" + std::string(kLoopbackHost) + ":" + std::to_string(openPagesTlsPort) + path;
    // The app opens these pages over https only: without such a listener, the operator's site.
    (void)request;
    // Reached for a port of 0 or below, which stands for no open TLS listener.
    return "https://www.quorva.example" + path;
}

void addWebPageRoutes(Routes& routes) {
    for (const auto& page : kOperatorPages) {
        // The HTML is built once, at registration, and moved into the handler; a request only
        // copies it into the response. The handler keeps no reference to the table row.
        routes.get(page.path, [html = operatorPage(page.id, page.title, page.body)](const httplib::Request&,
                                                                                   httplib::Response& response) {
            // The pages hold accented French text in UTF-8, so the charset is named in the header
            // as well as in the page.
            response.set_content(html, "text/html; charset=utf-8");
        });
    }
    // Registered apart from the table because operatorPage would add its own heading and links
    // around a document that is already complete.
    routes.get("/pages/bridge", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kBridgePage, "text/html; charset=utf-8");
    });
    routes.get("/pages/other", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kOtherPage, "text/html; charset=utf-8");
    });
}

}  // namespace backend
