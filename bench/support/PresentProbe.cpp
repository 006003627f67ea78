// Preloaded into a program by the window benchmark: on the program's first
// SDL_RenderPresent it writes the monotonic clock's reading (nanoseconds)
// to the file named by LUDO_PRESENT_PROBE, then presents as asked.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool written = false;
  if (real) real(renderer);
  if (written) return;
  written = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (const char* path = std::getenv("LUDO_PRESENT_PROBE")) {
    if (FILE* file = std::fopen(path, "w")) {
      std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fclose(file);
    }
  }
}
