/*
 * Maps each failure code to a fixed French sentence through a single switch.
 */
#include "platform/net/HttpErrorCode.h"

namespace platform::HttpErrorCode {

// The views point at string literals, so they stay valid for the whole run and may be kept without
// copying. The texts use the typographic apostrophe (’), so a comparison written with a plain '
// does not match.
std::string_view localizedDescription(int code) {
    switch (code) {
        case cancelled: return "annulé";
        case badURL: return "L’URL est incorrecte.";
        case timedOut: return "La requête a expiré.";
        case unsupportedURL: return "L’URL n’est pas prise en charge.";
        case cannotFindHost: return "Aucun serveur ayant le nom d’hôte précisé n’a été détecté.";
        case cannotConnectToHost: return "Impossible de se connecter au serveur.";
        case networkConnectionLost: return "La connexion réseau a été perdue.";
        case httpTooManyRedirects: return "Trop de redirections.";
        case notConnectedToInternet: return "La connexion Internet semble interrompue.";
        case badServerResponse: return "Le serveur a renvoyé une réponse incorrecte.";
        case dataLengthExceedsMaximum: return "La ressource dépasse la taille maximale.";
        case cannotCreateFile: return "Impossible de créer le fichier.";
        case cannotWriteToFile: return "Impossible d’écrire dans le fichier.";
        case secureConnectionFailed:
            return "Une erreur SSL s’est produite et une connexion sécurisée au serveur ne peut pas être "
                   "établie.";
        case serverCertificateUntrusted: return "Le certificat de ce serveur n’est pas valide.";
        case clientCertificateRejected: return "Le serveur n’a pas accepté le certificat client.";
        case clientCertificateRequired: return "Le serveur exige un certificat client.";
        // Catches unknown (-1) and any number without a case above: -1010, for example, gets this
        // text, so the result is never empty.
        default: return "Une erreur inconnue s’est produite.";
    }
}

}  // namespace platform::HttpErrorCode
