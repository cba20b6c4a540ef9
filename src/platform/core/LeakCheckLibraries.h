#pragma once
// Sanitizer builds only: keeps the system libraries that the window and sound open by themselves
// (D-Bus, the GL vendor and its driver, ALSA) loaded for the life of the process. They are
// unloaded when the window or the sound device closes, and the leak check at exit can then no
// longer name the module of their one-off allocations, so no suppression matches them. Does
// nothing in other builds.
namespace engine {

void KeepSystemLibrariesForLeakCheck();

}  // namespace engine
