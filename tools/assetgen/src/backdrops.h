// Each stage's place, drawn behind everything else: the palace hall, the night terrace, the
// phone call's room, the Ganpati altar, the mandap, the courtyard, the cloth under the hands,
// the desk, the photo studio and the garden.
#pragma once

#include <string>

#include "canvas.h"

namespace assetgen {

struct SceneColors {
  Rgb top, bottom, accent;
};

// Draws scene `name` over the whole canvas; `horizon` is the fraction of the height where the
// floor begins and `seed` makes its scattered details repeatable. False for an unknown scene.
// Whether DrawScene knows scene `name`.
bool IsScene(const std::string& name);

bool DrawScene(Canvas& cv, const std::string& name, const SceneColors& colors, double horizon,
               const std::string& seed);

}  // namespace assetgen
