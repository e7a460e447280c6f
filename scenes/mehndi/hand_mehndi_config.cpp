// The hand stage: both palms on a pillow, 31 sample points over palms and fingers.
#include "app/game_state.h"
#include "scenes/mehndi/mehndi_config.h"

namespace mehndi {
namespace {

// The first three tool thresholds below equal the full count of 31, so taking a point out without
// lowering them leaves those tools unable to complete. Listing fewer pairs than 31 still compiles
// and fills the rest with {0, 0}.
constexpr std::array<eng::Vec2, 31> kHandPoints{{
    {30, 556},  {96, 455},  {107, 652}, {122, 525}, {170, 696}, {176, 563}, {245, 686}, {251, 541},
    {97, 443},  {247, 489}, {122, 384}, {235, 417}, {107, 331}, {249, 298}, {332, 488}, {309, 387},
    {415, 510}, {469, 381}, {520, 676}, {539, 507}, {584, 721}, {587, 577}, {663, 658}, {639, 564},
    {731, 565}, {685, 465}, {531, 493}, {622, 465}, {648, 370}, {542, 411}, {512, 307},
}};

// Shared by several tools: the first serves tools 1 and 9, the second 2, 5 and 8, the third 3, 4,
// 6 and 7, so moving one shifts the reward of each.
constexpr eng::Vec2 kSoapBurst{387, 493}, kShowerBurst{376, 453}, kPalmBurst{395, 435};

}  // namespace

const MehndiConfig& handMehndiConfig() {
  // Designated initializers must keep the member order of MehndiConfig. Tools 4 to 9 complete at
  // 25 of the 31 points, so six may be missed.
  static const MehndiConfig config{
      .name = "Hand_Mahendi_View",
      .back = BackKey::LeaveDispatchOn,
      .panelGlobal = &setting_HMV,
      .pillow = {"HMV_Pillow.png", {385.02f, 420}},
      .limb = {"HM_Hand.png", {379, 437}},
      .dust = {"HMV_Dust_Mask.png", {381, 301}},
      .cream = {"HMV_Mask.png", {380, 477}},
      .bangles = {"HMV_Bangles.png", {429, 225}},
      .trayZ = 2,
      .toolZ = 2,
      .designPicture = "HM_Mehandi%d.png",
      .redDesignPicture = "HM_RedMehandi%d.png",
      .thumbnailPicture = "HM_MehandiThumb%d.png",
      .designAt = {380, 424},
      .samplePoints = kHandPoints,
      .toolThresholds = {31, 31, 31, 25, 25, 25, 25, 25, 25},
      .toolParticleAt = {kSoapBurst, kShowerBurst, kPalmBurst, kPalmBurst, kShowerBurst, kPalmBurst,
                         kPalmBurst, kShowerBurst, kSoapBurst},
      .brushScale = 1.5f,
      .dryerSpot = DryerSpot::BubbleCorner,
      .coverSize = {768, 1024},
      .coverAt = {384, 512},
      .stripContentSize = {1024, 131},
      .strip = {.atBuild = {3.07f, -454},
                .duringCream = {3.07f, -433.22f},
                .duringDrawing = {3.07f, -433.22f},
                .choosing = {3.07f, 66.78f}},
      .end = kit::EndStyle::BurstThenPanel,
  };
  // The reference stays good after the call because the table is static, as is the point array
  // that samplePoints merely views.
  return config;
}

}  // namespace mehndi
