#pragma once
// The visit the benchmark clicks through: every on-screen button and every
// menu command that changes the screen, each the first time and again, on
// the way a visitor takes from the home screen. A side button's second
// click shuts its panel, or opens it again where a sibling had replaced it.
// Menu commands are named by their items; everything else is a button.

#include <array>
#include <string_view>

#include "layout/menu.h"

namespace visit {

inline constexpr std::array<std::string_view, 68> path{
    // The overlays over the home screen.
    "bImpressum", "bImpressumschliess", "bImpressum", "bImpressumschliess",
    "bQuellenangaben", "bQuellenschliess", "bQuellenangaben", "bQuellenschliess",
    // Settlement: each panel, one replacing the other, one shut.
    "bAnsiedlung", "bBesiedlung", "bLeben", "bLeben", "bBesiedlung", "bBesiedlung",
    "bBesZuruck", "bAnsiedlung", "bBesZuruck",
    // Activities.
    "bTatigkeiten", "bBerufe", "bFarmer", "bHandler", "bHandler", "bFarmer", "bBerufe", "bBerufe",
    "bTatZuruck", "bTatigkeiten", "bTatZuruck",
    // Example: the two independent panels, each shown and shut.
    "bBeispiel", "bBiographie", "Button2", "bBiographie", "Button2", "bBspZuruck", "bBeispiel", "bBspZuruck",
    // Distribution: every picture, the information widened and narrowed,
    // every picture again, one shut, and back from a map.
    "bVerteilung", "bKarte1", "bKarte2", "bDiagramm1", "bDiagramm2", "Button1", "bAdditional", "bAdditional",
    "Button1", "bKarte1", "bKarte2", "bDiagramm1", "bDiagramm2", "bDiagramm2", "bKarte1",
    "bVertZuruck", "bVerteilung", "bVertZuruck",
    // The menu's commands, from the screens they close.
    "Verteilung1", "Ansiedlung1", "tigkeiten1", "Beispiel1", "Quellenangaben1", "ber1", "Restart1",
    "Ansiedlung1", "tigkeiten1", "Beispiel1", "Verteilung1", "ber1", "Quellenangaben1", "Restart1",
};

// The menu and the item of a menu command, or null where `name` is a button.
struct MenuPlace {
    const layout::Menu* menu = nullptr;
    std::size_t item = 0;
};

inline MenuPlace menuPlaceOf(std::string_view name)
{
    for (const layout::Menu& menu : layout::mainMenu)
        for (std::size_t i = 0; i < menu.items.size(); ++i)
            if (menu.items[i].name == name)
                return {&menu, i};
    return {};
}

}  // namespace visit
