#pragma once

#include <QFont>
#include <cstdint>
#include <string>

#include "core/draw/Surface.h"

namespace kinvela {

// The look's colours: the light-grey backgrounds and the button face.
inline constexpr Rgb kButtonFace = kLightGrey;

// Frame kinds: a static or edit control's id, as a signed 16-bit value, chooses how its
// frame is drawn. Every positive id gives the sunken edge.
constexpr int kFrameEtched = -9;
constexpr int kFrameGroup = -8;  // etched, its top edge down to the middle of the text
constexpr int kFrameRedBox = -7;
constexpr int kFrameRedLeft = -6;
constexpr int kFrameRedTop = -5;
constexpr int kFrameBlackBox = -4;
constexpr int kFrameNone = -3;
constexpr int kFrameRaised = -2;
constexpr int kFrameSunken = -1;

// Static styles (the low byte) and the edit style bits the painting reads.
constexpr std::uint32_t kStaticLeft = 0;
constexpr std::uint32_t kStaticCentre = 1;
constexpr std::uint32_t kStaticRight = 2;
constexpr std::uint32_t kStaticFrame = 7;        // the frame only
constexpr std::uint32_t kStaticFilledFrame = 8;  // light grey inside the frame
constexpr std::uint32_t kEditMultiLine = 4;

// Which way a control's transfer goes: from the control into the word, or back.
enum class Transfer { getData, setData };

// Start-up of each program, once its QApplication exists: the compiled-in bitmaps are
// made reachable, the check and radio box bitmap is loaded (pattern bitmaps load on
// first use and stay), and the application gets the look's style (useLookStyle).
void initDialogLook();

// The font dialogs are given: the sans-serif dialog font of the look.
QFont standardDialogFont();

// Frame `kind` inside client, in the surface's current font (kFrameGroup measures "ABC").
void drawFrame(Surface& surface, const Rect& client, int kind);

// What paintControl3D needs to know of a control.
enum class ControlClass { button, edit, staticText };
struct ControlPaint {
  ControlClass controlClass = ControlClass::staticText;
  int id = kFrameSunken;
  std::uint32_t style = kStaticLeft;
  std::string text;  // Windows-1252
};

// One control in the 3-D style over client, in the surface's current font: a group box
// (a button with id -8), an edit, or a static text or frame.
void paintControl3D(Surface& surface, const Rect& client, const ControlPaint& control);

}  // namespace kinvela
