/*
 * In address sanitizer builds, opens a few shared libraries with RTLD_NODELETE, once per process,
 * so that a later dlclose cannot unload them.
 */
#include "platform/core/LeakCheckLibraries.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <string>
#endif

namespace engine {

void KeepSystemLibrariesForLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  static const bool kept = [] {
    for (const char* name : {"libdbus-1.so.3", "libasound.so.2"}) dlopen(name, RTLD_LAZY | RTLD_NODELETE);
    void* glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    Dl_info info{};
    void* symbol = glx ? dlsym(glx, "__glx_Main") : nullptr;
    if (symbol && dladdr(symbol, &info) && info.dli_fname) {
      // The software drivers sit in dri/ beside the vendor library.
      std::string folder(info.dli_fname);
      // Keeps the trailing slash: "/usr/lib/libGLX_mesa.so.0" becomes "/usr/lib/", and the first
      // driver path "/usr/lib/dri/swrast_dri.so".
      folder.erase(folder.find_last_of('/') + 1);
      for (const char* driver : {"swrast_dri.so", "kms_swrast_dri.so"})
        dlopen((folder + "dri/" + driver).c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
    return true;
  }();
  (void)kept;
#endif
}

}  // namespace engine
