/*
 * Keeps the menus' labels in English, Dutch and French and finds them by the English name of a
 * control. The rows are turned once into a map, on first use; `MenuTextVariations` looks a name up
 * in it, and `LocaliseLabel` uses the result to give a text its language component.
 * `LanguageOfCode` stands apart from the table and turns a language code into the enum value.
 */
#include "apps/common/MenuTexts.hpp"

#include <map>

#include "app/shell/ui/TLS_LettersetField.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::FrontEnd {
namespace {

using LanguageSwitcher::ContextLanguageVariations;
using LanguageSwitcher::TextLanguageEnum;

// `english` is both the key and the text shown in English, so renaming a control means changing
// its row as well. The fields are filled by position and share one type: a Dutch and a French text
// put the wrong way round would still compile.
struct Row {
    const char* english;
    const char* dutch;
    const char* french;
};

// Every label the front ends' menus show by their controls' names.
constexpr Row Rows[] = {
    // The row and the sub-menu toggles.
    {"To object menu", "Naar objectmenu", "Vers le menu objet"},
    {"To notes", "Naar notities", "Vers les notes"},
    {"To people", "Naar personen", "Vers les personnes"},
    {"To settings", "Naar instellingen", "Vers les réglages"},
    {"To session", "Naar sessie", "Vers la session"},
    {"To camera", "Naar camera", "Vers la caméra"},
    {"To views", "Naar weergaven", "Vers les vues"},
    {"To cross-sections", "Naar doorsneden", "Vers les coupes"},
    {"To participants", "Naar deelnemers", "Vers les participants"},
    // The object menu.
    {"Assemble", "Monteren", "Assembler"},
    {"Disassemble", "Demonteren", "Démonter"},
    {"Reset", "Herstellen", "Réinitialiser"},
    {"Grab", "Pakken", "Saisir"},
    {"Remove cross-section", "Doorsnede verwijderen", "Retirer la coupe"},
    {"Hide", "Verbergen", "Masquer"},
    {"Create note", "Notitie maken", "Créer une note"},
    // The session panel.
    {"Gather everybody", "Iedereen verzamelen", "Rassembler tout le monde"},
    {"Show the last hidden", "Laatst verborgene tonen", "Afficher le dernier masqué"},
    {"Show all hidden", "Alle verborgene tonen", "Afficher tous les masqués"},
    {"Room", "Ruimte", "Salle"},
    {"Spectate", "Meekijken", "Observer"},
    {"Stop spectating", "Stoppen met meekijken", "Arrêter d'observer"},
    {"Quit", "Afsluiten", "Quitter"},
    // The camera and views panels.
    {"Record", "Opnemen", "Enregistrer"},
    {"Photos", "Foto's", "Photos"},
    {"Back to the camera", "Terug naar de camera", "Retour à la caméra"},
    {"Enlarged photo", "Vergrote foto", "Photo agrandie"},
    {"Save view", "Weergave opslaan", "Enregistrer la vue"},
    {"Camera", "Camera", "Caméra"},
    // The cross-section panel.
    {"Add plane 1", "Vlak 1 toevoegen", "Ajouter le plan 1"},
    {"Add plane 2", "Vlak 2 toevoegen", "Ajouter le plan 2"},
    {"Remove plane 1", "Vlak 1 verwijderen", "Retirer le plan 1"},
    {"Remove plane 2", "Vlak 2 verwijderen", "Retirer le plan 2"},
    {"Add sphere 1", "Bol 1 toevoegen", "Ajouter la sphère 1"},
    {"Add sphere 2", "Bol 2 toevoegen", "Ajouter la sphère 2"},
    {"Remove sphere 1", "Bol 1 verwijderen", "Retirer la sphère 1"},
    {"Remove sphere 2", "Bol 2 verwijderen", "Retirer la sphère 2"},
    {"Remove all", "Alles verwijderen", "Tout retirer"},
    // The notes list.
    {"All", "Alle", "Toutes"},
    {"Open", "Open", "Ouvertes"},
    {"Closed", "Gesloten", "Fermées"},
    {"On hold", "In de wacht", "En attente"},
    {"Draft", "Concept", "Brouillon"},
    {"Next page", "Volgende pagina", "Page suivante"},
    {"Previous page", "Vorige pagina", "Page précédente"},
    // The people and participants panels.
    {"Mute me", "Mij dempen", "Me couper le micro"},
    {"Mute everybody", "Iedereen dempen", "Couper le micro de tous"},
    {"Mute", "Dempen", "Couper le micro"},
    {"Gather here", "Hier verzamelen", "Rassembler ici"},
    {"Go to", "Ga naar", "Aller à"},
    // The settings panel's movement keys.
    {"Forward", "Vooruit", "Avancer"},
    {"Left", "Links", "Gauche"},
    {"Right", "Rechts", "Droite"},
    {"Backward", "Achteruit", "Reculer"},
    {"Up", "Omhoog", "Monter"},
    {"Down", "Omlaag", "Descendre"},
    // The note text and the wrist keyboard's special keys.
    {"Keyboard", "Toetsenbord", "Clavier"},
    {"Clear", "Wissen", "Effacer"},
    {"Remove last word", "Laatste woord verwijderen", "Retirer le dernier mot"},
    {"Shift", "Shift", "Maj"},
    {"Backspace", "Backspace", "Retour arrière"},
    {"Space", "Spatie", "Espace"},
    {"New line", "Nieuwe regel", "Nouvelle ligne"},
    // The wrist menu's placement controls.
    {"Edit mode", "Bewerkmodus", "Mode édition"},
    {"Place pedestal", "Sokkel plaatsen", "Placer un socle"},
    {"Place video panel", "Videoscherm plaatsen", "Placer un écran vidéo"},
    // The reconnect panel and the phone's AR button.
    {"Reconnect", "Opnieuw verbinden", "Se reconnecter"},
    {"AR", "AR", "RA"},
};

// The function-local static is built on the first call, which C++ makes safe between threads, and
// later calls return the same map. It is never changed afterwards, so pointers into it stay valid
// until the program ends.
const std::map<std::string, std::vector<ContextLanguageVariations>>& Table() {
    static const auto table = [] {
        std::map<std::string, std::vector<ContextLanguageVariations>> made;
        for (const Row& row : Rows) {
            // Each text is stored with its language, so readers need not rely on the order here.
            // "Quit" gets Afsluiten, Quitter and Quit. Assigning through `[]` means that if two
            // rows had the same English name, the later one would win.
            made[row.english] = {{TextLanguageEnum::dutch, row.dutch},
                                 {TextLanguageEnum::french, row.french},
                                 {TextLanguageEnum::english, row.english}};
        }
        return made;
    }();
    return table;
}

}  // namespace

// The match is exact, including case and spaces: "Quit" is found, "quit" gives null. The result
// points into the shared table, so the caller must not delete it.
const std::vector<ContextLanguageVariations>* MenuTextVariations(const std::string& english) {
    const auto& table = Table();
    const auto found = table.find(english);
    // `find` is used because a missing name has to be reported, not added as an empty entry.
    return found == table.end() ? nullptr : &found->second;
}

// Does not set the text itself; it adds a component holding the variations to the label's object.
// Call it once for a label, as nothing here checks for an earlier component.
void LocaliseLabel(Engine::Text& label, const std::string& english) {
    const auto* variations = MenuTextVariations(english);
    // A name without a row, such as that of a control added without a translation, leaves the
    // label as it is and adds no component.
    if (!variations) return;
    label.GetSceneObject().AddComponent<Shell::TLS_LettersetTextField>(
        [&](Shell::TLS_LettersetTextField& field) {
            field._text = &label;
            field._context = *variations;
        });
}

// Accepts just these three lower-case codes. "NL" or "nl-BE" gives an empty result, as does an
// empty code, so the caller has to choose what language to use then.
std::optional<LanguageSwitcher::TextLanguageEnum> LanguageOfCode(const std::string& code) {
    if (code == "nl") return TextLanguageEnum::dutch;
    if (code == "fr") return TextLanguageEnum::french;
    if (code == "en") return TextLanguageEnum::english;
    return std::nullopt;
}

}  // namespace Zyvo::FrontEnd
