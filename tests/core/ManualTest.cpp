// The manual's topic map: every topic number a screen asks for opens an existing page. And the
// manual as a whole: every page is listed in the contents, and every link and picture of every
// page leads to a file that ships with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/platform/Manual.h"

namespace {

const std::string kContents = BEAMSMITH_TEST_DATA_DIR "/../../data/manual/index.html";

TEST(Manual, EveryTopicOpensAnExistingPage) {
  for (const int topic : {0, 30, 60, 70, 90, 120, 135}) {
    const std::string page = bs::ManualPage(kContents, topic);
    EXPECT_TRUE(std::filesystem::is_regular_file(page)) << topic << ": " << page;
  }
  for (const bs::ManualTopic& t : bs::ManualTopics())
    EXPECT_TRUE(std::filesystem::is_regular_file(bs::ManualPage(kContents, t.topic))) << t.topic;
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The targets of the page's href and src attributes, in order.
std::vector<std::string> LinksOf(const std::string& page) {
  static const std::regex link(R"re((?:href|src)="([^"]*)")re");
  std::vector<std::string> links;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator();
       ++it)
    links.push_back((*it)[1].str());
  return links;
}

std::vector<std::filesystem::path> ManualPages() {
  std::vector<std::filesystem::path> pages;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(kContents).parent_path()))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  return pages;
}

TEST(Manual, TheContentsListEveryPage) {
  const std::vector<std::string> links = LinksOf(ReadWhole(kContents));
  const std::set<std::string> listed(links.begin(), links.end());
  const std::vector<std::filesystem::path> pages = ManualPages();
  EXPECT_GE(pages.size(), 2u);
  for (const auto& page : pages) {
    const std::string name = page.filename().string();
    if (name == "index.html") continue;
    EXPECT_TRUE(listed.count(name)) << name << " is not in the contents";
  }
}

TEST(Manual, EveryLinkAndPictureLeadsToAShippedFile) {
  for (const auto& page : ManualPages()) {
    for (std::string link : LinksOf(ReadWhole(page))) {
      if (link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0) continue;
      link = link.substr(0, link.find('#'));
      if (link.empty()) continue;
      EXPECT_TRUE(std::filesystem::is_regular_file(page.parent_path() / link))
          << page.filename() << " links to " << link;
    }
  }
}

TEST(Manual, AnUnknownTopicOpensTheContents) {
  EXPECT_EQ(bs::ManualPage(kContents, 31), bs::ManualPage(kContents, 0));
  EXPECT_NE(bs::ManualPage(kContents, 30), bs::ManualPage(kContents, 0));
}

}  // namespace
