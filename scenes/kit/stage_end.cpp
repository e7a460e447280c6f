/*
 * Runs a stage's closing effects once, with the style deciding whether the celebration comes
 * before the panel, after it or not at all.
 */
#include "scenes/kit/stage_end.h"

#include "app/effects.h"
#include "menus/setting_panel.h"

namespace kit {

namespace {
void celebrate(eng::Node& layer) {
  PhaseBurst(&layer);
  AppriciationSound(&layer);
}
}  // namespace

bool StageEnd::finish(eng::Node& layer, SettingPanel* panel, EndStyle style) {
  if (done_) return false;
  // Set before the effects, so a call made while they run also returns false.
  done_ = true;
  if (style == EndStyle::BurstThenPanel) celebrate(layer);
  if (panel) panel->openSettingPanel();
  if (style == EndStyle::PanelThenBurst) celebrate(layer);
  return true;
}

}  // namespace kit
