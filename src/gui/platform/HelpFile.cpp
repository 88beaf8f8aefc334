/*
 * Cuts a help document into topics with regular expressions and builds an index page from them.
 * load() reads the file and hands its text to parse(), which keeps the topics in document order;
 * lookups and the index work from that list.
 */
#include "gui/platform/HelpFile.h"

#include <QFile>
#include <QRegularExpression>

namespace kinvela {

std::optional<HelpFile> HelpFile::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return parse(QString::fromUtf8(file.readAll()));
}

HelpFile HelpFile::parse(const QString& html) {
  // The body match is lazy and ends at the first closing tag, so sections cannot be nested. The
  // dot also matches line breaks, which lets a body span lines.
  static const QRegularExpression section(
      QStringLiteral(R"re(<section\b[^>]*\bdata-context\s*=\s*"(\d+)"[^>]*>(.*?)</section>)re"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression heading(
      QStringLiteral(R"(<h[12][^>]*>(.*?)</h[12]>)"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
  HelpFile file;
  for (auto match = section.globalMatch(html); match.hasNext();) {
    const auto found = match.next();
    HelpTopic topic;
    bool ok = false;
    topic.context = found.captured(1).toInt(&ok);
    // The pattern admits digits alone, so this fails for a number too large for int, such as
    // 99999999999; that section is skipped.
    if (!ok) continue;
    topic.html = found.captured(2).trimmed();
    topic.title = heading.match(topic.html).captured(1).remove(tags).simplified();
    if (topic.title.isEmpty()) topic.title = QStringLiteral("Topic %1").arg(topic.context);
    file.topics_.push_back(std::move(topic));
  }
  return file;
}

// With duplicate context numbers the first in the file wins. The pointer leads into topics_ and is
// valid only as long as this HelpFile keeps it.
const HelpTopic* HelpFile::topic(int context) const {
  for (const HelpTopic& topic : topics_) {
    if (topic.context == context) return &topic;
  }
  return nullptr;
}

QString HelpFile::indexHtml() const {
  QString html = QStringLiteral("<h2>Help index</h2><ul>");
  for (const HelpTopic& topic : topics_) {
    // The title is put in last, so a percent sign in it is not taken for a place marker.
    html += QStringLiteral("<li><a href=\"#topic-%1\">%2</a></li>")
                .arg(topic.context)
                .arg(topic.title.toHtmlEscaped());
  }
  return html + QStringLiteral("</ul>");
}

}  // namespace kinvela
