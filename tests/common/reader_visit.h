#pragma once
// The visit the screen-reader checks of every window take, as a listener
// takes it: each step presses a control picked by its role and name, a
// button or a menu item, and the screen state alongside takes the same step.

namespace reader_visit {

struct Step {
    const char* what;
    const char* name;
    const char* button = nullptr;    // the button in the layout
    const char* menuItem = nullptr;  // or the menu item
};

inline constexpr Step steps[] = {
    {"Verteilung", "Verteilung", "bVerteilung"},
    {"map 1", "Karte: Landverteilung 1902", "bKarte1"},
    {"Informationen", "Informationen", "Button1"},
    {"Caprivi-Zipfel ->", "Caprivi-Zipfel ->", "bAdditional"},
    {"-> Beispiel from the menu", "-> Beispiel", nullptr, "Beispiel1"},
    {"< Zurück", "< Zurück", "bBspZuruck"},
};

// What the four numbered buttons of "Verteilung" are heard as: what they open.
inline constexpr const char* numberedButtons[] = {
    "Karte: Landverteilung 1902",
    "Karte: Landverteilung 1911",
    "Diagramm: Bevölkerung vor der deutschen Besiedlung",
    "Diagramm: Bevölkerung um 1902",
};

}  // namespace reader_visit
