#include "gui/platform/Resources.h"

#include <QString>
#include <map>
#include <string>

#include "gui/platform/QtText.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initImageResources() { Q_INIT_RESOURCE(images); }

namespace kinvela {

void initResources() {
  static const bool registered = (initImageResources(), true);
  (void)registered;
}

const QImage& resourceImage(std::string_view name) {
  // Loaded images never change, so one cache serves the whole run.
  static std::map<std::string, QImage, std::less<>> cache;
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  initResources();
  QImage image(QStringLiteral(":/images/%1.png").arg(toQString(name)));
  return cache.emplace(std::string(name), std::move(image)).first->second;
}

}  // namespace kinvela
