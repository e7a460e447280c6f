/*
 * Builds the full-length bride as a face frame inside a body frame and returns her changeable
 * sprites as one flat list. Kept choices find their sprite by its index in that list, so
 * addFullLength must have run before restoreLook can put anything back on her.
 */
#include "scenes/decoration/bride_figure.h"

#include <array>

#include "app/choice_globals.h"
#include "scenes/decoration/figure_frame.h"

namespace bride {

namespace {
// Dress and face share z 3, so the face covers the dress at the neckline because it is added after
// it.
constexpr int kBodyZ = 1, kDressZ = 3, kFaceZ = 3;
// The makeup's face, a third of its size (a large head, as dolls have), lands on the dress's
// neckline.
constexpr eng::Vec2 kFaceAt{19, 299};
constexpr float kFaceScale = 0.34f;

constexpr kit::FigurePart kBody{.picture = "DV_bodyLower.png", .at = {388, 456}, .z = kBodyZ};
constexpr kit::FigurePart kStartDress{
    .picture = "DV_BRIDE_DRESS_USE_0.png", .at = {391, 455}, .z = kDressZ};

constexpr std::array<kit::Restore, 1> kDressRestore{
    {{&WhichDressTouch, kDress, "DV_BRIDE_DRESS_USE_%d.png"}}};
}  // namespace

FullLength addFullLength(eng::Node& parent, eng::Vec2 at, int z) {
  FullLength bride;
  bride.character = figure::addFrame(parent, at, z);
  kit::addFigureParts(*bride.character, std::span(&kBody, 1));
  eng::Sprite* dress = kit::addFigureParts(*bride.character, std::span(&kStartDress, 1)).front();
  bride.face = figure::addFrame(*bride.character, kFaceAt, kFaceZ, kFaceScale);
  bride.parts = kit::addFigureParts(*bride.face, faceParts());
  // The face fills indices 0 to 14, so the dress lands at 15, which is kDress; a part pushed in
  // before it would take the dress's restores.
  bride.parts.push_back(dress);
  return bride;
}

void restoreLook(std::span<eng::Sprite* const> parts) {
  kit::restoreChoices(parts, faceRestores());
  kit::restoreChoices(parts, kDressRestore);
}

}  // namespace bride
