/*
 * Reads the argument list from left to right into an Options value and stops at the first mistake.
 * Options read before the mistake stay set, so the caller has to look at `error` first. An option
 * given twice keeps its last value.
 */
#include "app/Options.h"

#include <charconv>
#include <limits>

namespace App {

namespace {

// Succeeds only when the whole text is one number that fits T and is not below `min`: "12" passes,
// while "12x", "+5", " 5" and the empty text fail. `out` is left alone on failure.
template <class T>
bool ParseNumber(const std::string& text, T& out, T min) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < min) return false;
  out = value;
  return true;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the value and moves `i` past it, so the loop does not read it as
    // an option. It is taken whatever it looks like: `--data-dir --help` names a folder called
    // "--help".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--no-editor") {
      o.editor = false;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--frames") {
      // This break leaves the for loop; the lambda has already set the error.
      if (!value(v)) break;
      int frames = 0;
      if (!ParseNumber(v, frames, 0)) {
        result.error = "--frames takes a whole number of frames, not '" + v + "'";
        break;
      }
      o.frames = frames;
    } else if (arg == "--data-dir") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--data-dir takes a folder";
        break;
      }
      o.dataDir = v;
    } else if (arg == "--screenshot") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--screenshot takes a file name";
        break;
      }
      o.screenshot = v;
    } else if (arg == "--seed") {
      if (!value(v)) break;
      uint32_t seed = 0;
      // 4294967296 does not fit, and "-1" is refused because an unsigned parse takes no minus
      // sign.
      if (!ParseNumber(v, seed, 0u)) {
        result.error = "--seed takes a whole number from 0 to " +
                       std::to_string(std::numeric_limits<uint32_t>::max()) + ", not '" + v + "'";
        break;
      }
      o.seed = seed;
    } else {
      // `--frames=5` ends here too, since values are read only from a separate argument.
      result.error = "unknown option '" + arg + "'";
      break;
    }
  }
  return result;
}

std::string Usage() {
  return "usage: ludo [options]\n"
         "  --headless        run without a window or audio device\n"
         "  --frames N        stop after N frames\n"
         "  --screenshot FILE save the last frame as a PNG file on the way out; with\n"
         "                    --headless the frames are drawn offscreen (no display needed)\n"
         "  --data-dir DIR    keep saves in DIR (default: $LUDO_DATA_DIR, else\n"
         "                    $XDG_DATA_HOME/ludo, else ~/.local/share/ludo)\n"
         "  --seed N          seed the random generator, for a repeatable run\n"
         "  --no-editor       act as the phone build: platform calls go to the host\n"
         "  --help            show this text\n";
}

}  // namespace App
