# The rules that keep every text of the ordinary windows plain.  Qt reads a label's, a message
# box's or a tool tip's text as markup when it looks like a tag, QTextEdit::append does the same,
# a menu takes "&" as a mnemonic and a window title "[*]" as a placeholder: a server's text could
# load a file or make a link there.  So the windows show text only through the kinds that keep
# it plain (platform/qt/QtPlainText.h, the game's message box, the page pane of the program's
# own pages); a line of code anywhere else that reaches past them is a finding.

set(MJ_WIDGET_TEXT_FOLDERS platform shell online tools)

# Each rule: a name, a regular expression on a line of code (comments left out), and a regular
# expression on the file's path for the files that make text plain and so may hold it.
set(MJ_WIDGET_TEXT_RULES message-box label rich-view title tool-tip menu markup page-pane)
set(MJ_WORD_BEFORE "(^|[^A-Za-z0-9_])")
set(MJ_WORD_AFTER "([^A-Za-z0-9_]|$)")

set(MJ_WIDGET_TEXT_message-box "${MJ_WORD_BEFORE}(QMessageBox|QErrorMessage|QInputDialog)${MJ_WORD_AFTER}")
set(MJ_WIDGET_TEXT_ALLOWED_message-box "^platform/qt/GameMessageBox\\.")
set(MJ_WIDGET_TEXT_label "${MJ_WORD_BEFORE}QLabel[ \t]*\\(|public[ \t]+QLabel${MJ_WORD_AFTER}|${MJ_WORD_BEFORE}QLabel[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*([({_]|$)")
set(MJ_WIDGET_TEXT_ALLOWED_label "^platform/qt/QtPlainText\\.")
set(MJ_WIDGET_TEXT_rich-view "${MJ_WORD_BEFORE}QTextEdit${MJ_WORD_AFTER}")
set(MJ_WIDGET_TEXT_ALLOWED_rich-view "^$")
set(MJ_WIDGET_TEXT_title "${MJ_WORD_BEFORE}setWindowTitle[ \t]*\\(")
set(MJ_WIDGET_TEXT_ALLOWED_title "^platform/qt/QtPlainText\\.")
set(MJ_WIDGET_TEXT_tool-tip "${MJ_WORD_BEFORE}(setToolTip|setStatusTip|setWhatsThis)[ \t]*\\(|QToolTip")
set(MJ_WIDGET_TEXT_ALLOWED_tool-tip "^platform/qt/QtPlainText\\.")
set(MJ_WIDGET_TEXT_menu "${MJ_WORD_BEFORE}(addAction|addMenu|insertMenu)[ \t]*\\(")
set(MJ_WIDGET_TEXT_ALLOWED_menu "^platform/qt/QtPlainText\\.")
set(MJ_WIDGET_TEXT_markup "${MJ_WORD_BEFORE}(setTextFormat|setHtml|appendHtml|insertHtml|setOpenExternalLinks|setTextInteractionFlags)[ \t]*\\(")
set(MJ_WIDGET_TEXT_ALLOWED_markup "^(platform/qt/QtPlainText|shell/WebPane)\\.")
set(MJ_WIDGET_TEXT_page-pane "${MJ_WORD_BEFORE}(QTextBrowser|QWebEngineView)${MJ_WORD_AFTER}")
set(MJ_WIDGET_TEXT_ALLOWED_page-pane "^shell/WebPane\\.")

# Every rule's pattern holds one of these words: lines without any are passed over at once.
set(MJ_WIDGET_TEXT_WORDS QMessageBox QErrorMessage QInputDialog QLabel QTextEdit setWindowTitle
    setToolTip setStatusTip setWhatsThis QToolTip addAction addMenu insertMenu setTextFormat setHtml
    appendHtml insertHtml setOpenExternalLinks setTextInteractionFlags QTextBrowser QWebEngineView)

# mj_widget_text_violations(<root> <out-var>): one entry "<folder/file>:<line number>: <code>"
# per line of the folders above under <root> that breaks a rule.
function(mj_widget_text_violations root out)
  list(JOIN MJ_WIDGET_TEXT_WORDS "|" anyPattern)
  set(found)
  foreach(folder IN LISTS MJ_WIDGET_TEXT_FOLDERS)
    file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${root}
         ${root}/${folder}/*.h ${root}/${folder}/*.hpp ${root}/${folder}/*.cc ${root}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
      # One list element a line: the list's own separators and brackets in the code are
      # replaced first, none of the rules needs them.
      file(READ ${root}/${source} text)
      string(REGEX REPLACE "[][;]" "_" text "${text}")
      string(REPLACE "\n" ";" lines "${text}")
      set(number 0)
      foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(REGEX REPLACE "^[ \t]*//.*|[ \t]//.*" "" code "${line}")
        if(NOT code MATCHES "${anyPattern}")
          continue()
        endif()
        foreach(rule IN LISTS MJ_WIDGET_TEXT_RULES)
          if(code MATCHES "${MJ_WIDGET_TEXT_${rule}}" AND
             NOT source MATCHES "${MJ_WIDGET_TEXT_ALLOWED_${rule}}")
            string(STRIP "${code}" shown)
            list(APPEND found "${source}:${number}: ${rule}: ${shown}")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
