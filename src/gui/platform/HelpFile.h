#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kinvela {

struct HelpTopic {
  int context = 0;
  QString title;
  QString html;  // the topic's body
};

// The help file "KINVELEN.HLP": one UTF-8 HTML document with one section per topic,
//   <section data-context="21"><h2>Error in date-format</h2> ... </section>
// Links between topics are written <a href="#topic-21">. Anything outside the sections
// is ignored.
class HelpFile {
 public:
  static constexpr const char* kFileName = "KINVELEN.HLP";
  static constexpr int kIntroduction = 1;  // the topic "Introduction" of the help menu
  static constexpr int kKeyboard = 3;      // the keys, the help window's among them

  // nullopt when the file cannot be read.
  static std::optional<HelpFile> load(const QString& path);
  static HelpFile parse(const QString& html);

  const std::vector<HelpTopic>& topics() const { return topics_; }
  const HelpTopic* topic(int context) const;
  // The list of every topic, in the file's order, each a link to its topic.
  QString indexHtml() const;

 private:
  std::vector<HelpTopic> topics_;
};

}  // namespace kinvela
