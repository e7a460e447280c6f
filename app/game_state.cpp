#include "app/game_state.h"

int whichLevel = 0;
int Music = 1;
bool isIphone5 = false;
SettingPanel* setting_HMV = nullptr;
SettingPanel* setting_LMV = nullptr;
SettingPanel* setting = nullptr;
