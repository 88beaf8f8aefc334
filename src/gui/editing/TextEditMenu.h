#pragma once

class QMenuBar;
class QWidget;

namespace kinvela {

class ControlHost;

// TEXTEDITMENU of the two text editors: "&Exit" (103) is the dialog's command; "&Undo"
// (24325), "&Cut" (24320), "C&opy" (24321) and "&Paste" (24322) act on the edit field
// that has the focus. The menu bar lies along the top of dialog; its items carry their
// ids as objectName "id<N>".
inline constexpr int kTextEditExit = 103;

QMenuBar* addTextEditMenu(QWidget& dialog, ControlHost& commands);

}  // namespace kinvela
