// The foot stage: both feet on a pillow, pointing down toward the player, the legs reaching above
// the screen; 49 sample points over soles and toes. The cover layer is 1300 high so its copy of
// the tall foot picture is whole.
#include "app/game_state.h"
#include "scenes/mehndi/mehndi_config.h"

namespace mehndi {
namespace {

constexpr std::array<eng::Vec2, 49> kFootPoints{{
    {180.22f, 857.43f}, {238.59f, 865.87f}, {260.10f, 805.23f}, {176.13f, 771.45f},
    {190.46f, 706.21f}, {286.72f, 743.82f}, {277.50f, 667.83f}, {284.67f, 599.51f},
    {293.89f, 523.51f}, {171.01f, 627.14f}, {150.53f, 558.82f}, {136.19f, 488.97f},
    {220.16f, 607.18f}, {212.99f, 525.82f}, {204.80f, 449.82f}, {275.46f, 434.47f},
    {312.32f, 444.45f}, {117.76f, 404.53f}, {163.84f, 363.08f}, {232.45f, 343.12f},
    {314.37f, 358.48f}, {305.15f, 300.91f}, {231.42f, 315.49f}, {277.50f, 862.03f},
    {493.57f, 861.27f}, {562.18f, 855.89f}, {590.85f, 839.77f}, {496.64f, 788.34f},
    {584.70f, 761.48f}, {486.40f, 730.00f}, {557.06f, 690.85f}, {586.75f, 673.97f},
    {474.11f, 663.99f}, {473.09f, 587.23f}, {548.86f, 592.60f}, {610.30f, 591.06f},
    {465.92f, 515.07f}, {557.06f, 515.07f}, {628.74f, 515.84f}, {633.86f, 460.57f},
    {529.41f, 443.68f}, {459.78f, 445.22f}, {454.66f, 391.48f}, {460.80f, 306.28f},
    {539.65f, 387.65f}, {522.24f, 316.26f}, {613.38f, 389.95f}, {579.58f, 347.73f},
    {632.83f, 417.58f},
}};

// Every reward of the foot bursts over the middle of the soles.
constexpr eng::Vec2 kSoles{400, 560.36f};

}  // namespace

const MehndiConfig& footMehndiConfig() {
  static const MehndiConfig config{
      .name = "Leg_Mahendi_View",
      .back = BackKey::Leave,
      .panelGlobal = &setting_LMV,
      .pillow = {"LMV_Pillow.png", {385.02f, 379.97f}},
      .limb = {"LM_Leg.png", {385.02f, 723.09f}},
      .dust = {"LMV_Dust_Mask.png", {385.90f, 717.27f}},
      .cream = {"LMV_Mask.png", {385.42f, 722.49f}},
      .bangles = {nullptr, {}},
      .trayZ = 0,
      .toolZ = 1,
      .designPicture = "LM_Mehnadi%d.png",
      .redDesignPicture = "LM_RedMehandi%d.png",
      .thumbnailPicture = "LM_MehandiThumb%d.png",
      .designAt = {384, 745.36f},
      .samplePoints = kFootPoints,
      .toolThresholds = {49, 49, 49, 40, 30, 30, 37, 37, 37},
      .toolParticleAt = {kSoles, kSoles, kSoles, kSoles, kSoles, kSoles, kSoles, kSoles, kSoles},
      .brushScale = 2.0f,
      .dryerSpot = DryerSpot::PointCentre,
      .coverSize = {768, 1300},
      .coverAt = {384, 650},
      .stripContentSize = {1024, 200},
      .strip = {.atBuild = {3.07f, -498},
                .duringCream = {3.07f, -489.22f},
                .duringDrawing = {3.07f, -433.22f},
                .choosing = {3.07f, 66.78f}},
      .end = kit::EndStyle::PanelOnly,
  };
  return config;
}

}  // namespace mehndi
