    // Titles the window "with " plus `peer`, converted by platform::FromGbk.
    setWindowTitle(platform::FromGbk("with " + peer));
