/*
 * Draws the frames, labels and edit fields of the 3-D look on a Surface, and sets the look up at
 * start-up. paintControl3D sorts a control by class and style, fills its background where the
 * style asks for it and hands the frame to drawFrame, which picks the edges by kind. Nothing is
 * kept between calls, but pens, brushes, colours and background mode stay changed on the surface
 * afterwards.
 */
#include "gui/look/DialogLook.h"

#include "gui/look/LookStyle.h"
#include "gui/platform/Resources.h"

namespace kinvela {

namespace {

constexpr std::size_t kMaxControlText = 279;

// The left and top edges in one pen, the right and bottom edges in the other.
void drawEdges(Surface& surface, const Rect& r, Rgb leftTop, Rgb rightBottom) {
  // One path runs from the bottom left over the top to the right, then the new pen goes on from
  // there: for {0, 0, 10, 5} the corners are (0,4), (0,0), (9,0) and (9,4).
  surface.setPen({leftTop, 1, PenStyle::solid});
  surface.moveTo({r.left, r.bottom - 1});
  surface.lineTo({r.left, r.top});
  surface.lineTo({r.right - 1, r.top});
  surface.setPen({rightBottom, 1, PenStyle::solid});
  surface.lineTo({r.right - 1, r.bottom - 1});
  surface.lineTo({r.left, r.bottom - 1});
}

// A two-pixel rectangle inside r.
void drawThickBox(Surface& surface, const Rect& r, Rgb colour) {
  const Brush brush = Brush::solid(colour);
  surface.fillRect({r.left, r.top, r.right, r.top + 2}, brush);
  surface.fillRect({r.left, r.bottom - 2, r.right, r.bottom}, brush);
  surface.fillRect({r.left, r.top, r.left + 2, r.bottom}, brush);
  surface.fillRect({r.right - 2, r.top, r.right, r.bottom}, brush);
}

// A white box shifted one pixel right and down, then grey lines over it, so grey wins where they
// cross. For {0, 0, 20, 10} the grey runs at x 0 and 18 and y 0 and 8; it starts at y 2 on the
// right to spare the white line at y 1.
void drawEtched(Surface& surface, const Rect& r) {
  surface.setPen({kWhite, 1, PenStyle::solid});
  surface.setBrush(Brush::hollow());
  surface.rectangle({r.left + 1, r.top + 1, r.right, r.bottom});
  surface.setPen({kGrey, 1, PenStyle::solid});
  surface.moveTo({r.right - 2, r.top + 2});
  surface.lineTo({r.right - 2, r.bottom - 2});
  surface.lineTo({r.left, r.bottom - 2});
  surface.lineTo({r.left, r.top});
  surface.lineTo({r.right - 1, r.top});
}

// Only the two low bits count: an edit style of 5 is centred (5 & 3 = 1) and multi-line, and the
// value 3 falls back to left.
TextFormat alignment(std::uint32_t style) {
  switch (style & 3) {
    case 1:
      return kTextCentre;
    case 2:
      return kTextRight;
    default:
      return kTextLeft;
  }
}

}  // namespace

void initDialogLook() {
  initResources();
  resourceImage("custcbit1");
  useLookStyle();
}

QFont standardDialogFont() {
  // A size in pixels keeps the text the same height whatever the screen's resolution.
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  font.setKerning(false);
  return font;
}

void drawFrame(Surface& surface, const Rect& client, int kind) {
  switch (kind) {
    case kFrameEtched:
      drawEtched(surface, client);
      break;
    case kFrameGroup: {
      Rect lowered = client;
      // The text starts at the top of client, so a height of 16 moves the edge down 8 pixels,
      // behind the middle of the caption.
      lowered.top += surface.textExtent("ABC").height / 2;
      drawEtched(surface, lowered);
      break;
    }
    case kFrameRedBox:
      drawThickBox(surface, client, kRed);
      break;
    case kFrameRedLeft:
      surface.fillRect({client.left, client.top, client.left + 2, client.bottom},
                       Brush::solid(kRed));
      break;
    case kFrameRedTop:
      surface.fillRect({client.left, client.top, client.right, client.top + 2}, Brush::solid(kRed));
      break;
    case kFrameBlackBox:
      drawThickBox(surface, client, kBlack);
      break;
    case kFrameNone:
      break;
    case kFrameRaised:
      drawEdges(surface, client, kWhite, kBlack);
      break;
    // kFrameSunken and positive ids arrive here, as do 0 and unlisted negative values.
    default:
      drawEdges(surface, client, kBlack, kWhite);
      break;
  }
}

void paintControl3D(Surface& surface, const Rect& client, const ControlPaint& control) {
  const std::string text = control.text.substr(0, kMaxControlText);
  const Brush grey = Brush::solid(kLightGrey);
  surface.setBackgroundMode(BackgroundMode::transparent);
  surface.setTextColour(kBlack);
  switch (control.controlClass) {
    case ControlClass::button:
      // Other buttons are left undrawn, though the surface already has its new text colour and
      // background mode.
      if (control.id != kFrameGroup) return;
      surface.fillRect(client, grey);
      drawFrame(surface, client, kFrameGroup);
      // The opaque background wipes out the frame line behind the caption, so the frame must be
      // drawn first.
      surface.setBackgroundMode(BackgroundMode::opaque);
      surface.setBackgroundColour(kButtonFace);
      surface.drawText(Rect{client.left + 5, client.top, client.right, client.bottom}, text,
                       kTextSingleLine | kTextShowMnemonic);
      return;
    case ControlClass::edit: {
      surface.fillRect(client, grey);
      drawFrame(surface, client, control.id);
      const TextFormat align = alignment(control.style) | kTextVerticalCentre;
      if (control.style & kEditMultiLine) {
        surface.drawText(client.inset(3, 0), text, align | kTextWordBreak);
      } else {
        surface.drawText(client.inset(3, 0), text, align | kTextSingleLine);
      }
      return;
    }
    case ControlClass::staticText: {
      // Higher style bits are dropped: 0x107 counts as 7, a frame.
      const std::uint32_t kind = control.style & 0xFF;
      if (kind <= kStaticRight) {
        surface.fillRect(client, grey);
        // Text wider than the control is broken into lines: 120 pixels of text wrap in a width of
        // 100, while exactly 100 stay on one line.
        const bool wraps = surface.textWidth(text) > client.width();
        surface.drawText(client, text,
                         alignment(kind) | kTextVerticalCentre | kTextShowMnemonic |
                             (wraps ? kTextWordBreak : kTextSingleLine));
      } else if (kind == kStaticFrame) {
        drawFrame(surface, client, control.id);
      } else if (kind == kStaticFilledFrame) {
        surface.fillRect(client, grey);
        drawFrame(surface, client, control.id);
      }
      return;
    }
  }
}

}  // namespace kinvela
