#pragma once
// The texts of the content panels, line by line as the memos show them: a
// bullet begins with "- ", a longer one is broken by hand after at most 45
// characters (the broken line keeps its trailing space, the next one starts
// at the left margin), sub-bullets are indented with spaces, and one empty
// line separates bullets.
//
// Deutsch-Quelvarien is a colony of our own invention; so are its places,
// peoples and the settler of the example screen.

#include <string_view>

namespace content {

// Settlement screen: the building of the colony.
inline constexpr std::string_view besiedlung =
    "- Ausbau der Infrastruktur (Straßen etc.)\n"
    "              - Erschließung von Handelswegen\n"
    "              - Errichtung eines Eisenbahnnetzes\n"
    "              - Schiffverkehr\n"
    "\n"
    "- Bildungswesen wird errichtet\n"
    "\n"
    "- Einführung von Reichsmark als Währung\n"
    "\n"
    "- Versklavung der einheimischen Bevölkerung";

// Settlement screen: the living conditions.
inline constexpr std::string_view lebensumstaende =
    "- Kaum ausgebaute Infrastruktur\n"
    "\n"
    "- Keine intakte Gesellschaft\n"
    "\n"
    "- Im Laufe der Zeit kommt es zu mehreren \n"
    "Übergriffen auf dt. Siedler durch die \n"
    "unterworfenen Stämme";

// Activities screen: the occupations.
inline constexpr std::string_view berufe =
    "- Farmer\n"
    "         - Landarbeiter\n"
    "         - Viehzuchthalter\n"
    "\n"
    "- Soldaten (bzw. Militär)\n"
    "          - Schutztruppen\n"
    "\n"
    "- Minenbesitzer\n"
    "         - Bergarbeiter\n"
    "\n"
    "- Kaufleute\n"
    "         - Händler";

// Activities screen: the farmers.
inline constexpr std::string_view farmer =
    "- Die Viehzucht lockte die ersten Farmer in \n"
    "die Kolonie\n"
    "\n"
    "- Einheimische wurden als Sklaven auf den \n"
    "Farmen zur Arbeit gezwungen\n"
    "\n"
    "- 1897 brach eine Rinderpest aus";

// Activities screen: the traders.
inline constexpr std::string_view haendler =
    "- Rinderherden lockten Händler an\n"
    "\n"
    "- Einfuhr- und Ausfuhrhandel durch Ausbau \n"
    "der Seewege\n"
    "\n"
    "- Neues Kreditsystem wurde eingeführt";

// Example screen: the settler, his name on two lines beside the buttons and
// under his portrait, and his life.
inline constexpr std::string_view settlerGivenNames = "Johann Carl";
inline constexpr std::string_view settlerLastNames = "Emil Brakenhoff:";
inline constexpr std::string_view settlerCaption = "Johann Brakenhoff";

inline constexpr std::string_view biographie =
    "- Geboren am 16. Juli 1834 in Elmshaven\n"
    "\n"
    "- Besuch der Handelsschule in Elmshaven\n"
    "\n"
    "- Deutscher Großkaufmann\n"
    "\n"
    "- Erster deutscher Grundbesitzer in \n"
    "Deutsch-Quelvarien\n"
    "\n"
    "- Erwarb 1883 die Korrabucht und das dazu \n"
    "gehörende Land\n"
    "\n"
    "          Ziele: - Neue Absatzmärkte\n"
    "                    - Billige Rohstoffe\n"
    "                    - Land für arbeitslose \n"
    "                      Deutsche";

// Distribution screen: the information beside the strip map. Line 6 begins
// with the strip's name, which a dark line underlines.
inline constexpr std::string_view information =
    "- 1885 Gründung der Deutschen \n"
    "Kolonialgesellschaft für \n"
    "Deutsch-Quelvarien\n"
    "\n"
    "- Verhandlung durch den Reichskanzler: \n"
    "Caprivi-Zipfel geht an das Deutsche Reich\n"
    "\n"
    "- 1891 wird der Stammessitz von Tserebe \n"
    "zum Sitz des deutschen \n"
    "Kommissariats";

// The Info overlay: the four who made the program, and the tools.
inline constexpr std::string_view contributorA = "Lena Hartwig";
inline constexpr std::string_view contributorB = "Jonas Brenner";
inline constexpr std::string_view contributorC = "Mira Albrecht";
inline constexpr std::string_view contributorD = "Tobias Keller";
// The credit line under the names says what the window is made with: each
// window hands in its own (navigation::ScreenState's constructor).

// The question "Exit" asks first.
inline constexpr std::string_view exitQuestion = "Soll das Programm wirklich beendet werden?";

// The notice after "Exit" has been confirmed, on one line: the makers and
// the years they made the program in, the school year 2025/26.
inline constexpr std::string_view makersNotice =
    "© 2025–2026 Lena Hartwig, Jonas Brenner, Mira Albrecht, Tobias Keller";

// Where the page in a browser cannot close itself once "Exit" has been
// confirmed, it says so, with a button that starts the presentation again.
inline constexpr std::string_view presentationEnded = "Die Präsentation ist beendet.";
inline constexpr std::string_view startAgain = "Neu starten";

// The Sources overlay: two empty lines, then the addresses with an empty
// line between two of them.
inline constexpr std::string_view sources =
    "\n"
    "\n"
    "http://www.kolonialgeschichte.example/afrika/deutsch-quelvarien/themen/ansiedlung-und-landnahme-der-deutschen-siedler-1883-bis-1914.html\n"
    "\n"
    "http://lexikon.example.org/wiki/Deutsch-Quelvarien\n"
    "\n"
    "http://www.schutzgebiete-archiv.example/quellen/kolonialgesellschaft-1885/dokumente/gruendungsurkunde-satzung-und-erste-berichte-an-den-reichskanzler.htm\n"
    "\n"
    "http://geschichte-lk.example.net/projekttag/berufe-der-siedler.html\n"
    "\n"
    "http://www.landkarten-sammlung.example/afrika/sued-west/deutsch-quelvarien/landverteilung_farmen_stammesland_und_unvergebenes_land_1902_1911.html\n"
    "\n"
    "http://bevoelkerung.example.org/statistik/quelvarien/volkszaehlung-um-1902.html\n"
    "\n"
    "http://www.caprivi-zipfel.example/geschichte/abtretung-an-das-deutsche-reich.html\n"
    "\n"
    "http://biographien.example.com/kaufleute/grosskaufleute-des-19-jahrhunderts/johann-carl-emil-brakenhoff-elmshaven-1834-korrabucht.html";

}  // namespace content
