#include "platform/Desktop.h"

#include <cctype>
#include <string>

#include "platform/FileAddress.h"
#include "platform/Gbk.h"

namespace platform {

namespace {
Desktop* gDesktop = nullptr;

// True when the text starts with the prefix (in lower case), ASCII letters in any case: how
// an address's scheme is matched.
bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerPrefix[i]) return false;
    return true;
}

// The host of an address's authority (what stands between "//" and the path, query or
// fragment), without its user part and port: "example.com" of "u@example.com:80".
std::string_view HostOf(std::string_view authority) {
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos || close == 1 ? std::string_view()
                                                             : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

void InstallDesktop(Desktop* desktop) { gDesktop = desktop; }
Desktop* CurrentDesktop() { return gDesktop; }

bool IsWebAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (!StartsWithNoCase(url, scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        return !HostOf(rest.substr(0, rest.find_first_of("/?#\\"))).empty();
    }
    return false;
}

bool OpenUrl(std::string_view gbkUrl) {
    if (!gDesktop || !IsWebAddress(gbkUrl)) return false;
    return gDesktop->OpenWebAddress(GbkToUtf8(gbkUrl));
}

PageOpening OpenProgramPage(std::string_view gbkGamePath) {
    const std::string address = ProgramFileAddress(gbkGamePath);
    if (address.empty()) return PageOpening::Missing;
    if (!gDesktop || !gDesktop->OpenWebAddress(address)) return PageOpening::NoBrowser;
    return PageOpening::Opened;
}

void FlashIfInactive() {
    if (gDesktop) gDesktop->FlashIfInactive();
}

void MinimizeApplication() {
    if (gDesktop) gDesktop->Minimize();
}

}  // namespace platform
