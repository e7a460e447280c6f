/*
 * Defines the game-wide globals with their starting values, and a helper that follows a stored
 * bool with a flush.
 */
#include "app/game_state.h"

#include "engine/engine.h"

int whichLevel = 0;
int Music = 1;
bool isIphone5 = false;
SettingPanel* setting_HMV = nullptr;
SettingPanel* setting_LMV = nullptr;
SettingPanel* setting = nullptr;

void storeAndFlush(const char* key, bool value) {
  auto& store = eng::engine().store();
  store.setBool(key, value);
  store.flush();
}
