/*
 * Feeds input to the engine without polling SDL: one test pushes InputEvents itself, the others
 * hand filled-in SDL_Event values to SdlEventPump::Handle. Whatever arrives waits in the static
 * InputEvents queue until TakeAll drains it, and the tests compare its order, ids and positions.
 * Window events are also checked for their side effects on Application, Screen and the pump's
 * callbacks.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/InputEvents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/sdl/SdlEventPump.h"
#include "support/EngineTest.h"

namespace {

using Engine::InputEvent;
using Engine::InputEvents;
using Engine::InputEventType;
using Engine::SdlEventPump;
using Engine::Vector2;

class InputTest : public Testing::EngineTest {
 protected:
  // A 540x960 window showing a 1080x1920 frame.
  const SdlEventPump::Mapping mapping{540, 960, 1080, 1920};
};

TEST_F(InputTest, InjectedEventsArriveInOrderAndANewRunDropsThem) {
  InputEvents::Push(InputEvent::Pointer(InputEventType::PointerDown, 0, {10, 20}));
  InputEvents::Push(InputEvent::Pointer(InputEventType::PointerUp, 0, {10, 20}));
  auto events = InputEvents::TakeAll();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, InputEventType::PointerDown);
  EXPECT_EQ(events[1].position, Vector2(10, 20));
  EXPECT_EQ(InputEvents::count(), 0u);

  // Left in the queue on purpose: Loop::Start has to discard it, or input from an earlier run
  // would leak into the new one.
  InputEvents::Push(InputEvent::Pointer(InputEventType::PointerMove, 0, {}));
  Engine::Loop::Start(clock);
  EXPECT_EQ(InputEvents::count(), 0u);
}

// The mapping doubles window units and flips y. The mouse at (10, 20) becomes (20, 40) from the
// top, so (20, 1920 - 40) = (20, 1880). Finger positions are fractions of the window: 0.25 gives x
// 270 and 480 from the top, so y 1440.
TEST_F(InputTest, MouseAndTouchBecomePointersInBottomUpFramePixels) {
  SdlEventPump pump;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  pump.Handle(e, mapping);
  e.button.which = SDL_TOUCH_MOUSEID;  // made up from a touch: skipped
  pump.Handle(e, mapping);

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.25f;
  pump.Handle(finger, mapping);
  // A second finger while 77 is still down gets pointer id 1. The release of 77 must report id 0
  // again, so the pump has to remember which finger holds which id.
  finger.tfinger.fingerId = 78;
  pump.Handle(finger, mapping);
  finger.type = SDL_FINGERUP;
  finger.tfinger.fingerId = 77;
  pump.Handle(finger, mapping);

  const auto events = InputEvents::TakeAll();
  // Five events went in; the mouse press made up from a touch leaves no entry.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].pointerId, InputEvent::kLeftMouse);
  EXPECT_EQ(events[0].position, Vector2(20, 1880));
  EXPECT_EQ(events[1].pointerId, 0);
  EXPECT_EQ(events[1].position, Vector2(270, 1440));
  EXPECT_EQ(events[2].pointerId, 1);
  EXPECT_EQ(events[3].type, InputEventType::PointerUp);
  EXPECT_EQ(events[3].pointerId, 0);
}

TEST_F(InputTest, WindowEventsReachTheQueueAndTheCallbacks) {
  bool quit = false;
  bool focus = true;
  SdlEventPump pump(nullptr, {[&] { quit = true; }, [&](bool f) { focus = f; }, {}, {}});
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  pump.Handle(e, mapping);
  // SDL_Event is a union, so it is cleared between uses; otherwise bytes of the previous event
  // could be read as fields of the next.
  e = {};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "\xC3\xA9", sizeof(e.text.text));
  pump.Handle(e, mapping);
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 600;
  e.window.data2 = 1000;
  pump.Handle(e, mapping);
  e = {};
  e.type = SDL_QUIT;
  pump.Handle(e, mapping);

  EXPECT_TRUE(quit);
  EXPECT_FALSE(focus);
  EXPECT_TRUE(Engine::Application::isQuitRequested());
  EXPECT_FALSE(Engine::Application::isFocused());
  // A size change updates Screen as well as queueing WindowResized.
  EXPECT_EQ(Engine::Screen::width(), 600);
  EXPECT_EQ(Engine::Screen::height(), 1000);
  const auto events = InputEvents::TakeAll();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, InputEventType::FocusChanged);
  EXPECT_FALSE(events[0].state);
  EXPECT_EQ(events[1].text, "\xC3\xA9");
  EXPECT_EQ(events[2].type, InputEventType::WindowResized);
  EXPECT_EQ(events[2].width, 600);
  EXPECT_EQ(events[3].type, InputEventType::QuitRequested);
}

}  // namespace
