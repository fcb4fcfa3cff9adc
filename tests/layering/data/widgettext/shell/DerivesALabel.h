/* Declares LinkLabel, a QLabel subclass with no members of its own. */
class LinkLabel : public QLabel {
};
