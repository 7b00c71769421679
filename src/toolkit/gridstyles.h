#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <optional>

// The standard grid style sheets as data: one colour pair and font per role. The data grid
// applies them; forms take the same colours through formPalette().
namespace toolkit {

struct StyleRole {
    QColor background;
    QColor text; // invalid: the widget's default text colour
    QFont font;
};

struct GridStyleSheet {
    QString name;    // "Default", "Default2"
    QString caption; // "Windows Standard"
    StyleRole content;
    StyleRole contentOdd;
    StyleRole contentEven;
    StyleRole selection;
    StyleRole inactiveSelection;
    StyleRole footer;
    StyleRole indicator;
    StyleRole group;
    StyleRole groupByBox;
    StyleRole header;
    StyleRole preview;
    std::optional<StyleRole> bandHeader; // banded views only
};

// For table views.
const GridStyleSheet &defaultGridStyle();
// For banded table views: Default plus a band header.
const GridStyleSheet &default2GridStyle();

// The sheet's colours by palette role: Base/AlternateBase the odd and even rows, Highlight the
// selection (also while inactive), Window and Button the footer's face colour.
QPalette gridPalette(const GridStyleSheet &sheet, QPalette base);
// Qt style sheet for a table view and its header, with the sheet's fonts and colours.
QString gridStyleSheetText(const GridStyleSheet &sheet);

// The module's forms: button-face background, black text, the grid's selection colours.
QPalette formPalette(QPalette base);

} // namespace toolkit
