#pragma once

#include <QGuiApplication>
#include <memory>

namespace kinvela::tool {

// Fonts and painting need a gui application: one running off screen when no display is
// set, or none when the tool already has one (the caller keeps it for as long as it draws).
std::unique_ptr<QGuiApplication> makeOffscreenApplication();

}  // namespace kinvela::tool
