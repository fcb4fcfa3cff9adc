// The game's message box: an icon, a text and either 确定 or 是 and 否, over the window it is
// given.  Its text is plain (a server's text shows as its characters: no markup is read, no link
// made, nothing loaded) and wraps inside the box, a long run without spaces too, so the box is
// never wider than the screen and no character is cut off.
#pragma once

#include <QDialog>
#include <QString>
#include <QTextDocument>

#include <vector>

#include "platform/MessageBox.h"

class QPushButton;

namespace platform {

// A box's text: laid out at its natural width up to a limit, wrapped at word boundaries where
// there are any and anywhere in a run too long for a line.
class BoxText : public QWidget {
public:
    BoxText(const QString& text, int maxWidth, QWidget* parent);

    // The text as the box shows it.
    QString Text() const { return document_.toPlainText(); }
    // The width its widest line takes, at most the widget's width.
    int ContentWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Layout();

    QTextDocument document_;
    int maxWidth_;
    QSize size_;
};

class GameMessageBox : public QDialog {
public:
    GameMessageBox(const MessageBoxRequest& request, QWidget* owner);
    ~GameMessageBox() override;

    // Shows the box modally and answers the button chosen; closing it without a choice answers
    // No in a Yes/No box, Ok in an OK box.
    MbResult Run();

    const BoxText& TextView() const { return *text_; }
    MbIcon Icon() const { return icon_; }
    // The button that answers `answer`; null when the box has none.
    QPushButton* Button(MbResult answer) const;
    MbResult DefaultAnswer() const { return default_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void AddButton(MbResult answer, const char* gbkCaption);

    MbIcon icon_;
    MbResult default_;
    MbResult escape_;
    MbResult answer_;
    BoxText* text_;
    struct Choice {
        MbResult answer;
        QPushButton* button;
    };
    std::vector<Choice> choices_;
};

}  // namespace platform
