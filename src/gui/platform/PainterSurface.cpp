/*
 * Carries out Surface drawing with a QPainter. The pen, brush, colours and modes are kept as the
 * Surface's state and converted to Qt just before a shape or text is drawn, so changes made
 * directly on the painter may be overwritten. Where painter_ is null the drawing calls do nothing,
 * but text can still be measured. qfont_ holds the Qt form of the current font, and both measuring
 * and drawing use it, so the two agree.
 */
#include "gui/platform/PainterSurface.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPaintDevice>
#include <QPolygon>
#include <QScreen>
#include <QStyle>

#include "gui/platform/Drawing.h"
#include "gui/platform/QtText.h"
#include "gui/platform/Resources.h"

namespace kinvela {

namespace {

// A Rect excludes its right and bottom edge, while a QRect built from two corners includes both.
// {0, 0, 60, 28} becomes the corners (0, 0) and (59, 27), which is 60 by 28 pixels.
QRect toQRect(const Rect& rect) {
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

Rect fromQRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

int sign(int value) { return (value > 0) - (value < 0); }

// Line ends as the platform keeps them in a text that is drawn on several lines.
QString withNewlines(QString text) {
  // The pairs go first; otherwise "\r\n" would turn into two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

int qtFlags(TextFormat format) {
  int flags = 0;
  // When flags conflict, centre wins over right and vertical centre over bottom. With none set the
  // text goes to the top left.
  if (format & kTextCentre) {
    flags |= Qt::AlignHCenter;
  } else if (format & kTextRight) {
    flags |= Qt::AlignRight;
  } else {
    flags |= Qt::AlignLeft;
  }
  if (format & kTextVerticalCentre) {
    flags |= Qt::AlignVCenter;
  } else if (format & kTextBottom) {
    flags |= Qt::AlignBottom;
  } else {
    flags |= Qt::AlignTop;
  }
  if (format & kTextSingleLine) flags |= Qt::TextSingleLine;
  if (format & kTextWordBreak) flags |= Qt::TextWordWrap;
  if (format & kTextNoClip) flags |= Qt::TextDontClip;
  if (format & kTextShowMnemonic) flags |= Qt::TextShowMnemonic;
  return flags;
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, const QRect& exposed)
    : painter_(&painter), device_(painter.device()) {
  // An empty rectangle means that no exposed area was given, and clipBox() is then not narrowed by
  // one.
  if (exposed.isValid()) exposed_ = exposed;
  fontChanged();
}

PainterSurface::PainterSurface(const QPaintDevice* device) : device_(device) { fontChanged(); }

void PainterSurface::fontChanged() { qfont_ = toQFont(font()); }

void PainterSurface::setQFont(const QFont& font) {
  // QFontInfo gives the size in pixels even for a font set in points, whose own pixelSize() is -1.
  setFont(toLogFont(font, QFontInfo(font).pixelSize()));
  // Assigned after setFont() so that the exact Qt font stays in use. Rebuilding it from the
  // logical font would lose its stretch, for one, which toLogFont() does not carry over.
  qfont_ = font;
}

DeviceCaps PainterSurface::deviceCaps() const {
  // Without a device the primary screen stands in for it; without a screen the values are default
  // ones.
  if (device_ == nullptr) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QSize size = screen->size();
    const QSizeF mm = screen->physicalSize();
    return {size.width(),
            size.height(),
            static_cast<int>(mm.width()),
            static_cast<int>(mm.height()),
            static_cast<int>(screen->logicalDotsPerInchX()),
            static_cast<int>(screen->logicalDotsPerInchY())};
  }
  return {device_->width(),    device_->height(),      device_->widthMM(),
          device_->heightMM(), device_->logicalDpiX(), device_->logicalDpiY()};
}

FontMetrics PainterSurface::fontMetrics() const {
  const QFontMetrics metrics(qfont_, device_);
  // The fourth value is the part of the line height beyond the character height: a height of 15
  // with a pixel size of 12 gives 3. A font sized in points has no pixel size here, and the
  // difference becomes 0.
  const int em = qfont_.pixelSize() > 0 ? qfont_.pixelSize() : metrics.height();
  return {metrics.height(),      metrics.ascent(),  metrics.descent(),
          metrics.height() - em, metrics.leading(), metrics.averageCharWidth()};
}

Size PainterSurface::textExtent(std::string_view text) const {
  const QFontMetrics metrics(qfont_, device_);
  return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

void PainterSurface::setClip(const Rect& clip) {
  // Remembered even without a painter, because clipBox() answers from it.
  clip_ = clip;
  if (painter_) painter_->setClipRect(toQRect(clip));
}

void PainterSurface::clearClip() {
  clip_.reset();
  if (painter_) painter_->setClipping(false);
}

Rect PainterSurface::clipBox() const {
  const DeviceCaps caps = deviceCaps();
  // The clip, or the whole device without one, cut down to the exposed area: {10, 10, 100, 50}
  // with {0, 0, 60, 40} exposed gives {10, 10, 60, 40}.
  Rect box = clip_ ? *clip_ : Rect{0, 0, caps.widthPixels, caps.heightPixels};
  if (exposed_) box = box.intersected(fromQRect(*exposed_));
  return box;
}

void PainterSurface::applyBackground() {
  painter_->setBackgroundMode(backgroundMode() == BackgroundMode::opaque ? Qt::OpaqueMode
                                                                         : Qt::TransparentMode);
  painter_->setBackground(toQColor(backgroundColour()));
}

// Sets the painter without saving its state, so the settings remain after the shape. The
// background matters for hatched brushes and broken lines: in opaque mode their gaps are filled
// with it.
void PainterSurface::applyShapeState() {
  painter_->setPen(toQPen(pen()));
  painter_->setBrush(toQBrush(brush()));
  applyBackground();
}

void PainterSurface::applyTextState() {
  painter_->setFont(qfont_);
  painter_->setPen(toQColor(textColour()));
  painter_->setBackgroundMode(Qt::TransparentMode);  // an opaque background is filled beforehand
}

void PainterSurface::drawLine(Point from, Point to) {
  if (!painter_ || from == to || pen().style == PenStyle::none) return;
  applyShapeState();
  if (pen().width <= 1 && (from.x == to.x || from.y == to.y)) {
    // The end point is not drawn, exactly as the frames of the dialog look expect.
    const QPoint last(to.x - sign(to.x - from.x), to.y - sign(to.y - from.y));
    QPen thin = painter_->pen();
    // toQPen() sets a flat cap, which does not cover the end point; with a square cap the last
    // pixel is drawn.
    thin.setCapStyle(Qt::SquareCap);
    painter_->setPen(thin);
    // A line one pixel long, such as (3, 3) to (4, 3), has shrunk to its start and is drawn as a
    // point.
    if (last == QPoint(from.x, from.y)) {
      painter_->drawPoint(last);
    } else {
      painter_->drawLine(QPoint(from.x, from.y), last);
    }
    return;
  }
  painter_->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void PainterSurface::rectangle(const Rect& rect) {
  if (!painter_ || rect.isEmpty()) return;
  applyShapeState();
  // The fill is separate from the outline so that it covers the full rectangle even without a pen.
  // The brush is then cleared, or drawRect would fill a second time.
  painter_->fillRect(toQRect(rect), painter_->brush());
  painter_->setBrush(Qt::NoBrush);
  if (pen().style != PenStyle::none)
    painter_->drawRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1));
}

void PainterSurface::roundRectangle(const Rect& rect, Size corner) {
  if (!painter_ || rect.isEmpty()) return;
  applyShapeState();
  // The corner gives the full width and height of the rounding ellipse, while Qt wants radii: a
  // corner 8 wide becomes a radius of 4.
  painter_->drawRoundedRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1),
                            corner.width / 2.0, corner.height / 2.0);
}

void PainterSurface::ellipse(const Rect& bounds) {
  if (!painter_ || bounds.isEmpty()) return;
  applyShapeState();
  painter_->drawEllipse(QRect(bounds.left, bounds.top, bounds.width() - 1, bounds.height() - 1));
}

void PainterSurface::polygon(std::span<const Point> points) {
  // Two points are enough and give a line. With the odd-even rule, areas that the outline encloses
  // twice stay unfilled.
  if (!painter_ || points.size() < 2) return;
  applyShapeState();
  QPolygon polygon;
  for (const Point& point : points) polygon << QPoint(point.x, point.y);
  painter_->drawPolygon(polygon, Qt::OddEvenFill);
}

void PainterSurface::fillRect(const Rect& rect, const Brush& brush) {
  if (!painter_ || rect.isEmpty() || brush.kind == BrushKind::hollow) return;
  // The gaps of a hatched brush follow the background mode, so it must be set even though no pen
  // is used.
  applyBackground();
  painter_->fillRect(toQRect(rect), toQBrush(brush));
}

void PainterSurface::focusRect(const Rect& rect) {
  if (!painter_ || rect.isEmpty()) return;
  // Painted plainly over what is there, so drawing it a second time does not remove it.
  QPen dotted(Qt::black);
  dotted.setStyle(Qt::DotLine);
  painter_->setPen(dotted);
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1));
}

void PainterSurface::drawText(Point at, std::string_view text) {
  if (!painter_) return;
  const QString qtext = toQString(text);
  const QFontMetrics metrics(qfont_, device_);
  const int width = metrics.horizontalAdvance(qtext);
  // x and top place the text box relative to the anchor. With a width of 40 and an ascent of 12,
  // centred baseline text gets x = -20 and top = -12, and its baseline lands on the anchor at top
  // + 12 = 0.
  int x = 0;
  if (textAlign().horizontal == HorizontalAlign::centre) x = -width / 2;
  if (textAlign().horizontal == HorizontalAlign::right) x = -width;
  int top = 0;
  if (textAlign().vertical == VerticalAlign::baseline) top = -metrics.ascent();
  if (textAlign().vertical == VerticalAlign::bottom) top = -metrics.height();

  painter_->save();
  // Moving the origin to the anchor first makes the text turn about that point. The escapement
  // counts tenths of a degree anticlockwise and QPainter turns clockwise, so 900 becomes -90
  // degrees. The background is filled after the turn and so slants with the text.
  painter_->translate(at.x, at.y);
  if (font().escapement != 0) painter_->rotate(-font().escapement / 10.0);
  if (backgroundMode() == BackgroundMode::opaque) {
    painter_->fillRect(QRect(x, top, width, metrics.height()), toQColor(backgroundColour()));
  }
  applyTextState();
  painter_->drawText(QPoint(x, top + metrics.ascent()), qtext);
  painter_->restore();
}

int PainterSurface::drawText(const Rect& rect, std::string_view text, TextFormat format) {
  const QString qtext =
      (format & kTextSingleLine) ? toQString(text) : withNewlines(toQString(text));
  const QFontMetrics metrics(qfont_, device_);
  const QRect target = toQRect(rect);
  const int flags = qtFlags(format);
  const QRect bounds = metrics.boundingRect(target, flags, qtext);
  // The height is worked out before this test, so a surface without a painter can be used to
  // measure wrapped text.
  if (!painter_) return bounds.height();
  painter_->save();
  // Intersecting keeps a clip set earlier in force; the default operation would replace it. The
  // restore below brings the earlier clip back.
  if (!(format & kTextNoClip)) painter_->setClipRect(target, Qt::IntersectClip);
  if (backgroundMode() == BackgroundMode::opaque)
    painter_->fillRect(bounds, toQColor(backgroundColour()));
  applyTextState();
  painter_->drawText(target, flags, qtext);
  painter_->restore();
  return bounds.height();
}

void PainterSurface::drawBitmap(std::string_view name, const Rect& source, const Rect& target) {
  const QImage& image = resourceImage(name);
  if (!painter_ || image.isNull() || target.isEmpty()) return;
  painter_->drawImage(toQRect(target), image, toQRect(source));
}

void PainterSurface::drawPicture(std::span<const std::uint8_t> picture, const Rect& target) {
  if (!painter_ || target.isEmpty()) return;
  // The image format is recognised from the data itself; data that cannot be decoded draws
  // nothing.
  const QImage image = QImage::fromData(picture.data(), static_cast<int>(picture.size()));
  if (image.isNull()) return;
  painter_->save();
  // Set between save and restore, so smoothing does not carry over to bitmaps drawn later.
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  painter_->drawImage(toQRect(target), image);
  painter_->restore();
}

void PainterSurface::drawFileIcon(std::string_view mimeType, const Rect& target) {
  if (!painter_ || target.isEmpty()) return;
  const QMimeType type = QMimeDatabase().mimeTypeForName(QString::fromLatin1(mimeType));
  // The theme's icon for the type, its generic group's, or the style's plain file.
  QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
  if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  icon.paint(painter_, toQRect(target));
}

}  // namespace kinvela
