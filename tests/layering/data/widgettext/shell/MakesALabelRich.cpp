    // Sets Label1 to rich text, so its text is read as markup.
    Label1->setTextFormat(Qt::RichText);
