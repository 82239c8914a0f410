#pragma once
// Distribution screen: two maps and two population charts, one at a time in
// the right pane, and the information panel that widens to uncover the
// strip map.

#include <array>

#include "content/texts.h"
#include "fonts.h"
#include "join.h"

namespace layout {

// A black panel in the right pane showing one picture stretched into it,
// framed by the panel's raised edge and 7 px of black.
struct PicturePanel {
    std::string_view name{};
    int tabOrder = 0;
    std::string_view image{};
    Picture picture = Picture::None;
    std::string_view title{};        // what a screen reader calls panel and picture
    std::string_view description{};  // and what it says the picture shows
};

consteval std::array<Control, 2> picturePanel(const PicturePanel& panel)
{
    return {{
        {.name = panel.name, .kind = Kind::Panel, .parent = "gbVerteilung", .left = 192, .top = 16, .width = 785,
         .height = 601, .visible = false, .tabOrder = panel.tabOrder, .colour = Colour::Black,
         .accessibleName = panel.title},
        {.name = panel.image, .kind = Kind::Image, .parent = panel.name, .left = 8, .top = 8, .width = 769,
         .height = 585, .cursor = Cursor::Cross, .picture = panel.picture, .stretch = true,
         .accessibleName = panel.title, .description = panel.description},
    }};
}

inline constexpr Font yearFont{.face = "Arial", .height = -11};

// What the four pictures are called; the numbered buttons that open them
// are called so too, as "1" and "2" say nothing to someone who cannot see
// the years beneath them.
inline constexpr std::string_view map1902Title = "Karte: Landverteilung 1902";
inline constexpr std::string_view map1911Title = "Karte: Landverteilung 1911";
inline constexpr std::string_view chart1902Title = "Diagramm: Bevölkerung um 1902";
inline constexpr std::string_view chartBeforeTitle = "Diagramm: Bevölkerung vor der deutschen Besiedlung";

inline constexpr auto distribution = join(
    std::to_array<Control>({
        {.name = "gbVerteilung", .kind = Kind::GroupBox, .left = 0, .top = 0, .width = 993, .height = 641,
         .visible = false, .tabOrder = 0, .caption = "Verteilung", .font = sansBold19},
        {.name = "Bevel5", .kind = Kind::Bevel, .parent = "gbVerteilung", .left = 8, .top = 104, .width = 161,
         .height = 97},
        {.name = "Bevel7", .kind = Kind::Bevel, .parent = "gbVerteilung", .left = 8, .top = 224, .width = 161,
         .height = 97},
        {.name = "Label3", .kind = Kind::Label, .parent = "gbVerteilung", .left = 16, .top = 112,
         .caption = "Karten:"},
        {.name = "Bevel6", .kind = Kind::Bevel, .parent = "gbVerteilung", .left = 176, .top = 16, .width = 9,
         .height = 617},
        {.name = "Label4", .kind = Kind::Label, .parent = "gbVerteilung", .left = 16, .top = 232,
         .caption = "Diagramme:"},
        // The years under the buttons.
        {.name = "Label11", .kind = Kind::Label, .parent = "gbVerteilung", .left = 40, .top = 176,
         .caption = "1902", .font = yearFont},
        {.name = "Label14", .kind = Kind::Label, .parent = "gbVerteilung", .left = 80, .top = 176,
         .caption = "1911", .font = yearFont},
        {.name = "Label15", .kind = Kind::Label, .parent = "gbVerteilung", .left = 80, .top = 304,
         .caption = "1902", .font = yearFont},
        {.name = "Label16", .kind = Kind::Label, .parent = "gbVerteilung", .left = 40, .top = 304,
         .caption = "vorher", .font = yearFont},
        {.name = "Bevel12", .kind = Kind::Bevel, .parent = "gbVerteilung", .left = 8, .top = 368, .width = 161,
         .height = 81},
        {.name = "bVertZuruck", .kind = Kind::Button, .parent = "gbVerteilung", .left = 16, .top = 40,
         .width = 75, .height = 25, .tabOrder = 0, .caption = "< Zurück", .font = sansBold13},
        {.name = "bKarte1", .kind = Kind::Button, .parent = "gbVerteilung", .left = 40, .top = 144,
         .width = 25, .height = 25, .tabOrder = 1, .caption = "1", .accessibleName = map1902Title},
        {.name = "bKarte2", .kind = Kind::Button, .parent = "gbVerteilung", .left = 80, .top = 144,
         .width = 25, .height = 25, .tabOrder = 2, .caption = "2", .accessibleName = map1911Title},
        // The diagram buttons carry swapped captions: each names the year label under it.
        {.name = "bDiagramm1", .kind = Kind::Button, .parent = "gbVerteilung", .left = 80, .top = 272,
         .width = 25, .height = 25, .tabOrder = 3, .caption = "2", .accessibleName = chart1902Title},
        {.name = "bDiagramm2", .kind = Kind::Button, .parent = "gbVerteilung", .left = 40, .top = 272,
         .width = 25, .height = 25, .tabOrder = 4, .caption = "1", .accessibleName = chartBeforeTitle},
    }),
    picturePanel({.name = "pDiagramm1", .tabOrder = 5, .image = "Image1", .picture = Picture::Chart1902,
                  .title = chart1902Title,
                  .description = "Tortendiagramm: Einheimische, Deutsche, Buren und Briten um 1902"}),
    picturePanel({.name = "pDiagramm2", .tabOrder = 6, .image = "Image2", .picture = Picture::ChartBefore,
                  .title = chartBeforeTitle,
                  .description = "Tortendiagramm: die vier einheimischen Völker vor der deutschen Besiedlung"}),
    picturePanel({.name = "iKarte1", .tabOrder = 7, .image = "KarteMisc1", .picture = Picture::Map1902,
                  .title = map1902Title,
                  .description = "Karte der Kolonie 1902: europäische Farmen, Stammesland und unvergebenes Land"}),
    picturePanel({.name = "iKarte2", .tabOrder = 8, .image = "KarteMisc2", .picture = Picture::Map1911,
                  .title = map1911Title,
                  .description = "Karte der Kolonie 1911: die Farmen haben sich weit ausgedehnt"}),
    std::to_array<Control>({
        {.name = "Button1", .kind = Kind::Button, .parent = "gbVerteilung", .left = 16, .top = 384,
         .width = 145, .height = 25, .tabOrder = 9, .caption = "Informationen", .font = sansBold16},
        // Narrow at start; bAdditional widens it to uncover the controls right
        // of x 473: the heading "Karte:" and the strip map on its black frame.
        {.name = "pInformation", .kind = Kind::Panel, .parent = "gbVerteilung", .left = 320, .top = 96,
         .width = 473, .height = 425, .visible = false, .tabOrder = 10, .accessibleName = "Informationen"},
        {.name = "Label17", .kind = Kind::Label, .parent = "pInformation", .left = 176, .top = 8,
         .caption = "Informationen"},
        {.name = "Label18", .kind = Kind::Label, .parent = "pInformation", .left = 576, .top = 152,
         .caption = "Karte:", .font = sansBold16},
        {.name = "Shape7", .kind = Kind::Shape, .parent = "pInformation", .left = 480, .top = 176, .width = 249,
         .height = 129, .colour = Colour::Black},
        {.name = "Image3", .kind = Kind::Image, .parent = "pInformation", .left = 488, .top = 184, .width = 230,
         .height = 115, .cursor = Cursor::Cross, .picture = Picture::StripMap, .autoSize = true,
         .hint = "Caprivi-Zipfel", .showHint = true, .accessibleName = "Karte: Caprivi-Zipfel",
         .description = "Der schmale Caprivi-Zipfel mit seinen Nachbarländern, Flüssen und Orten"},
        {.name = "Bevel18", .kind = Kind::Bevel, .parent = "pInformation", .left = 16, .top = 8, .width = 441,
         .height = 25},
        {.name = "Memo6", .kind = Kind::Memo, .parent = "pInformation", .left = 16, .top = 40, .width = 441,
         .height = 345, .tabOrder = 0, .lines = content::information, .accessibleName = "Informationen"},
        // A dark line at the foot of the memo's sixth line, under the strip's name.
        {.name = "Panel1", .kind = Kind::Panel, .parent = "pInformation", .left = 16, .top = 184, .width = 137,
         .height = 1, .tabOrder = 1, .cursor = Cursor::IBeam, .decoration = true},
        {.name = "bAdditional", .kind = Kind::Button, .parent = "pInformation", .left = 360, .top = 392,
         .width = 97, .height = 17, .tabOrder = 2, .caption = "Caprivi-Zipfel ->", .font = sans11},
    }));

}  // namespace layout
