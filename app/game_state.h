// The state the whole game shares across scenes: the current stage, the music switch, the
// wide-layout flag, the settings panels three stages keep for themselves, and the names of the
// stored keys more than one part of the game writes.
#pragma once

class SettingPanel;

// The current stage, 1 to 14; 0 while no stage is chosen (the main menu).
extern int whichLevel;
// The music switch: 1 on, 0 off. Never stored; every run starts with it on.
extern int Music;
// Set at launch and never cleared: every scene lays itself out wide.
extern bool isIphone5;
// The settings panels of the hand-mehndi, foot-mehndi and mandap stages (not owned).
extern SettingPanel* setting_HMV;
extern SettingPanel* setting_LMV;
extern SettingPanel* setting;

// Writes a stored bool and flushes the store at once, so the value is on disk for the next run
// (or for the host) even if the process ends right after.
void storeAndFlush(const char* key, bool value);

namespace keys {
constexpr const char* kAdScaleRatio = "AdScaleRatio";
constexpr const char* kVideoCompleted = "isVideoCompleted";
constexpr const char* kVideoClosed = "isVideoClosed";
constexpr const char* kAdLoaded = "isAdLoaded";
// "VideoLock_1" … "VideoLock_5" are reset at every launch.
constexpr const char* kVideoLocks[] = {"VideoLock_1", "VideoLock_2", "VideoLock_3", "VideoLock_4",
                                       "VideoLock_5"};
}  // namespace keys
