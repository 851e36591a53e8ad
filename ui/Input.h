// The program's own pointer and key events. The desktop window turns its
// toolkit's events into these; the design tool and the widgets read only
// these, so nothing below the window needs a windowing library.
#pragma once

namespace quintrel {

// --- Shift state: the held mouse buttons and modifier keys as one bit set.
// Every pointer event carries the buttons held *after* the event: a press
// includes the button just pressed, a release no longer includes the button
// just released (receivers read the held buttons, never "which button").
using TShiftState = unsigned;

inline constexpr TShiftState kShiftKey = 1;
inline constexpr TShiftState kAltKey = 2;
inline constexpr TShiftState kCtrlKey = 4;
inline constexpr TShiftState kLeftButton = 8;
inline constexpr TShiftState kRightButton = 16;
inline constexpr TShiftState kMiddleButton = 32;

inline constexpr TShiftState kModifierKeys = kShiftKey | kAltKey | kCtrlKey;
inline constexpr TShiftState kMouseButtons = kLeftButton | kRightButton | kMiddleButton;

inline constexpr bool HasLeftButton(TShiftState shift) { return (shift & kLeftButton) != 0; }
inline constexpr bool HasRightButton(TShiftState shift) { return (shift & kRightButton) != 0; }
// The left button held and the right one not (the orbit gesture, clicks on photos).
inline constexpr bool LeftButtonAlone(TShiftState shift) {
  return (shift & (kLeftButton | kRightButton)) == kLeftButton;
}
inline constexpr bool RightButtonAlone(TShiftState shift) {
  return (shift & (kLeftButton | kRightButton)) == kRightButton;
}

// --- Wheel: the delta is in eighths of a degree as mice report it, one notch
// = 120; positive when the wheel is turned away from the user. A fine-grained
// device may deliver fractions of a notch; the receiver decides how to count
// them (the camera counts the sign of each event as one notch).
inline constexpr int kWheelNotch = 120;

// --- Pointer events, in the main window's client pixels (origin top left,
// y downwards). The design tool converts them to its own coordinates.
enum class TPointerAction { Down, Move, Up, Wheel, DoubleClick };

struct TPointerEvent {
  TPointerAction Action = TPointerAction::Move;
  int X = 0;
  int Y = 0;
  TShiftState Shift = 0;
  int WheelDelta = 0;  // Wheel only
};

// --- Keys. Codes are the Windows virtual-key numbers the program has always
// used (Escape is 27): letters and digits are their upper-case ASCII codes.
namespace keys {
inline constexpr int Unknown = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = '0';  // '0' .. '9'
inline constexpr int A = 'A';       // 'A' .. 'Z'
inline constexpr int F1 = 112;      // F1 .. F12 are 112 .. 123
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int Period = 190;

// F1 .. F12 by number; Unknown outside 1 .. 12.
inline constexpr int Function(int n) { return n >= 1 && n <= 12 ? F1 + n - 1 : Unknown; }
// 'A' .. 'Z' by letter (either case); Unknown for anything else.
inline constexpr int Letter(char c) {
  if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
  if (c >= 'A' && c <= 'Z') return c;
  return Unknown;
}
}  // namespace keys

struct TKeyEvent {
  int Key = keys::Unknown;
  TShiftState Modifiers = 0;  // kShiftKey, kAltKey, kCtrlKey only
  bool Pressed = true;        // false for the release
  bool AutoRepeat = false;

  // A shortcut matches when the key is the same and exactly these modifiers
  // are held (Ctrl+K does not fire on Ctrl+Shift+K).
  constexpr bool Is(int key, TShiftState modifiers = 0) const {
    return Key == key && (Modifiers & kModifierKeys) == (modifiers & kModifierKeys);
  }
};

}  // namespace quintrel
