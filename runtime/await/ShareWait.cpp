/*
 * Hands out references to function-local statics, made on first use; timed waits sit in one map
 * per clock.
 */
#include "runtime/await/ShareWait.h"

#include <map>

namespace QZ {

namespace {

template <class Wait>
const Wait& Cached(std::map<float, Wait>& cache, float seconds) {
  auto it = cache.find(seconds);
  // Inserting into a std::map moves no existing element and nothing is erased here, so references
  // given out earlier stay valid as the cache grows.
  if (it == cache.end()) it = cache.emplace(seconds, Wait{seconds}).first;
  return it->second;
}

}  // namespace

const Engine::EndOfFrame& ShareWait::EndOfFrame() {
  static const Engine::EndOfFrame wait;
  return wait;
}

const Engine::NextFrame& ShareWait::FixedStep() {
  static const Engine::NextFrame wait;
  return wait;
}

const Engine::WaitForSeconds& ShareWait::ForSeconds(float seconds) {
  static std::map<float, Engine::WaitForSeconds> cache;
  return Cached(cache, seconds);
}

const Engine::WaitForRealSeconds& ShareWait::ForRealtime(float seconds) {
  static std::map<float, Engine::WaitForRealSeconds> cache;
  return Cached(cache, seconds);
}

}  // namespace QZ
