// The bride full length, as the dress-up and the photoshoot show her: arms and feet, the dress,
// and on top her made-up face, the makeup's own parts shrunk to fit the figure. Her kept choices,
// the makeup's and the dress-up's, are put back when she is shown.
#pragma once

#include <span>
#include <vector>

#include "engine/sprite.h"
#include "scenes/decoration/bride_look.h"

namespace bride {

// Among the figure's parts the dress follows the face's.
constexpr int kDress = kFacePartCount;

struct FullLength {
  // The full-screen frame that holds the body, the dress and the face.
  eng::Node* character = nullptr;
  eng::Node* face = nullptr;
  // The face's parts in FacePart order, then the dress.
  std::vector<eng::Sprite*> parts;
};

// Adds the bride in her start look to parent, her frame standing at `at`.
FullLength addFullLength(eng::Node& parent, eng::Vec2 at, int z);

// Puts every kept choice back on her (the InitMaintain of both scenes); restores count as no
// choice of this visit.
void restoreLook(std::span<eng::Sprite* const> parts);

}  // namespace bride
