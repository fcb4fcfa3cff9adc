#include "shell/WebPane.h"

#include <QImage>
#include <QTextDocument>

#include <filesystem>
#include <optional>

#include "platform/Desktop.h"
#include "platform/FileAddress.h"
#include "platform/Path.h"
#include "platform/WholeFile.h"
#include "shell/QtText.h"

namespace {

// Pages and what they show are small; a larger file is not one of ours.
constexpr std::size_t kMaxPageBytes = 1u << 20;

QString ErrorPage() { return FromGbk("<p>无法显示网页。</p>"); }

// The bytes of a regular file inside the program folder; none for any other path.
std::optional<std::string> ReadProgramFile(const std::string& diskPath) {
    const std::optional<std::string> file = platform::FileInsideProgramFolder(diskPath);
    if (!file) return std::nullopt;
    return platform::ReadWholeFile(*file, kMaxPageBytes);
}

// A picture that shows nothing.  A picture the pane does not supply, Qt would read from the
// named path itself: every picture request is answered, with this one where nothing may load.
QImage NoPicture() {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

PagePane::PagePane(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant PagePane::loadResource(int type, const QUrl& name) {
    std::string path;
    if (name.isLocalFile()) {
        path = name.toLocalFile().toStdString();
    } else if (name.isRelative() && !name.path().isEmpty() && !pageFolder_.empty()) {
        path = (std::filesystem::path(pageFolder_) / name.path().toStdString()).string();
    }
    const std::optional<std::string> bytes =
        path.empty() ? std::nullopt : ReadProgramFile(path);
    if (type != QTextDocument::ImageResource)
        return bytes ? QByteArray(bytes->data(), static_cast<int>(bytes->size())) : QByteArray();
    QImage image;
    if (!bytes || !image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                      static_cast<int>(bytes->size())))
        return NoPicture();
    return image;
}

PagePane* NewWebPane(QWidget* parent, int x, int y, int w, int h) {
    auto* pane = new PagePane(parent);
    pane->setGeometry(x, y, w, h);
    return pane;
}

bool NavigatePane(PagePane& pane, const std::string& gbkAddress) {
    if (platform::IsWebAddress(gbkAddress)) return false;
    const std::string disk = platform::ToDiskPath(gbkAddress);
    const std::optional<std::string> page = ReadProgramFile(disk);
    if (!page) {
        pane.setHtml(ErrorPage());
        return false;
    }
    pane.SetPageFolder(std::filesystem::path(disk).parent_path().string());
    pane.setHtml(FromGbk(*page));
    return true;
}

void FinishPage(PagePane& pane, bool noBorder) {
    pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (noBorder) pane.setFrameShape(QFrame::NoFrame);
}
