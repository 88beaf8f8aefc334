#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

#include "core/draw/LogFont.h"
#include "core/draw/Surface.h"

namespace kinvela {

QColor toQColor(Rgb colour);
QPen toQPen(const Pen& pen);
// A hollow brush gives Qt::NoBrush; a pattern brush tiles its "PAT<n>" bitmap.
QBrush toQBrush(const Brush& brush);

// A Qt font for a logical font whose heights are pixels of the device it is used on.
QFont toQFont(const LogFont& font);
// The logical font of a Qt font whose character height is pixelHeight; the fields Qt has
// no notion of (character set, precisions, quality, pitch and family) come from base.
LogFont toLogFont(const QFont& font, int pixelHeight, const LogFont& base = {});

// The platform's stock variable-pitch font of screen texts (the status bar's).
LogFont stockVariableFont();

}  // namespace kinvela
