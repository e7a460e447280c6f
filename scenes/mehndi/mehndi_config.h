// What one mehndi stage is made of: its pictures and where they stand, the sample points the
// tools are tested against, how many points each tool needs, and the sizes of the brush, the
// cover layer and the design strip. The hand and the foot are two of these tables over the same
// stage code.
#pragma once

#include <array>
#include <span>

#include "app/scene_base.h"
#include "engine/math.h"
#include "scenes/kit/stage_end.h"

namespace mehndi {

constexpr int kToolCount = 9;

struct PlacedPicture {
  const char* picture;  // null: the stage has no such picture
  eng::Vec2 at;
};

// Where the design strip stands in each phase of the stage.
struct StripPlaces {
  eng::Vec2 atBuild, duringCream, duringDrawing, choosing;
};

// Which square around a sample point the dryer has to touch.
enum class DryerSpot {
  // 35 x 35 at the bubble's upper-right corner (right edge - 20, top edge - 30).
  BubbleCorner,
  // 25 x 25 centred near the point (centre - 10).
  PointCentre,
};

struct MehndiConfig {
  // The game's class name and how its back key leaves.
  const char* name;
  BackKey back;
  // The global that holds the stage's settings panel while it runs; View_Done opens the panel
  // through it.
  SettingPanel** panelGlobal;

  PlacedPicture pillow, limb, dust, cream, bangles;
  int trayZ, toolZ;
  // "%d" stands for the chosen design, 1 to 10.
  const char* designPicture;
  const char* redDesignPicture;
  const char* thumbnailPicture;
  eng::Vec2 designAt;

  std::span<const eng::Vec2> samplePoints;
  // How many points tool k + 1 must deal with before it is complete.
  std::array<int, kToolCount> toolThresholds;
  // The reward burst of each finished tool, in layer coordinates.
  std::array<eng::Vec2, kToolCount> toolParticleAt;

  float brushScale;
  DryerSpot dryerSpot;
  eng::Size coverSize;
  eng::Vec2 coverAt;
  eng::Size stripContentSize;
  StripPlaces strip;

  // What comes with the settings panel at the end of each design.
  kit::EndStyle end;
};

const MehndiConfig& handMehndiConfig();
const MehndiConfig& footMehndiConfig();

}  // namespace mehndi
