#include <QTextBrowser>
