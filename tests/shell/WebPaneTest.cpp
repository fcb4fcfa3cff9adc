// The page panes: the program folder's own pages show as pages, and what a page names loads
// only from a regular file inside the program folder, never from the rest of the disk or a
// device.

#include <QImage>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ShellTestSupport.h"
#include "shell/WebPane.h"

namespace shelltest {
namespace {

// A picture this high: a page that loaded it is at least that high.
constexpr int kPictureSide = 300;

class WebPaneTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // ad/ of a folder of the test's own, so that its pages and pictures land there.
        UseProgramFolder({"ad/test.htm", "ad/pic.png"});
        outside_ = Root().parent_path() / (Root().filename().string() + "-outside");
        fs::create_directories(outside_);
        for (const fs::path& file : {Root() / "ad" / "pic.png", outside_ / "pic.png"}) Picture(file);
        pane_ = std::unique_ptr<PagePane>(NewWebPane(nullptr, 0, 0, 400, 400));
    }

    static void Picture(const fs::path& file) {
        QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(QString::fromStdString(file.string()));
    }

    // Writes a page into the program folder's ad/ and shows it: the height it lays out to.
    int ShowPage(const std::string& body) {
        std::ofstream(Root() / "ad" / "test.htm") << "<html><body>" << body << "</body></html>";
        EXPECT_TRUE(NavigatePane(*pane_, platform::ProgramPath("ad\\test.htm"))) << body;
        pane_->show();
        ProcessEvents();
        return static_cast<int>(pane_->document()->size().height());
    }

    fs::path outside_;
    std::unique_ptr<PagePane> pane_;
};

TEST_F(WebPaneTest, APageLoadsPicturesOfTheProgramFolderAndNothingElse) {
    const struct {
        std::string body;
        bool loads;
    } kCases[] = {
        {"<img src=\"pic.png\">", true},
        {"<img src=\"file://" + (Root() / "ad" / "pic.png").string() + "\">", true},
        {"<img src=\"" + (outside_ / "pic.png").string() + "\">", false},
        {"<img src=\"file://" + (outside_ / "pic.png").string() + "\">", false},
        {"<img src=\"../../" + outside_.filename().string() + "/pic.png\">", false},
        {"<img src=\"/dev/zero\">", false},
        {"<img src=\"http://example.com/pic.png\">", false},
        {"<img src=\"ad\">", false},  // a folder
        {"<table background=\"/dev/zero\"><tr><td>x</td></tr></table>", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(ShowPage(c.body) >= kPictureSide, c.loads) << c.body;
}

// Only the program folder's own pages show: a page anywhere else on the disk is the error page.
TEST_F(WebPaneTest, APageOutsideTheProgramFolderIsNotShown) {
    std::ofstream(outside_ / "page.htm") << "<p>outside</p>";
    EXPECT_FALSE(NavigatePane(*pane_, (outside_ / "page.htm").string()));
    EXPECT_FALSE(pane_->toPlainText().contains("outside"));
    EXPECT_FALSE(NavigatePane(*pane_, "/dev/zero"));
    EXPECT_TRUE(NavigatePane(*pane_, platform::ProgramPath("ad\\closead.htm")));
}

}  // namespace
}  // namespace shelltest
