// The groom as the groom dress-up and the photoshoot show him: his face, the eyelids that blink
// over it, and his outfit, in its start pieces until his dress-up has chosen others.
#pragma once

#include <span>
#include <vector>

#include "engine/sprite.h"

namespace groom {

enum Part : int { Face, Eyelids, Kurta, Trousers, Turban, kPartCount };

// Adds the groom to node, in node's coordinates, with his eyelids blinking for as long as he is
// shown; returns the parts' sprites in Part order.
std::vector<eng::Sprite*> addGroom(eng::Node& node);

// The pictures a piece of his outfit is worn as ("%d" the item).
constexpr const char* kKurtaWorn = "MDV_Panel1_UI%d.png";
constexpr const char* kTrousersWorn = "MDV_Panel2_UI%d.png";
constexpr const char* kTurbanWorn = "MDV_Panel3_UI%d.png";

// Puts the outfit his dress-up kept back on him; a piece never chosen keeps its start look,
// and a restored piece counts as no choice of this visit.
void restoreOutfit(std::span<eng::Sprite* const> parts);

}  // namespace groom
