/*
 * Holds the grid colours and fonts as data and turns them into what Qt can apply. makeDefault()
 * fills a sheet from the colour constants; the two public sheets are built from it on first use
 * and then shared read-only. gridPalette() and gridStyleSheetText() translate whichever sheet they
 * are given, one into palette roles, the other into style sheet text. formPalette() skips the
 * sheets and reads the constants directly, so a colour changed inside makeDefault() alone does not
 * reach the forms.
 */
#include "gridstyles.h"

namespace toolkit {

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
const QColor Black(0x00, 0x00, 0x00);
const QColor Grey(0x80, 0x80, 0x80);
const QColor ButtonFace(0xD4, 0xD0, 0xC8);
const QColor EvenRow(0xF1, 0xF0, 0xED);
const QColor SelectionBlue(0x0A, 0x24, 0x6A);
const QColor GroupByBlue(0x3A, 0x6E, 0xA5);
const QColor HeaderBeige(0xDE, 0xDE, 0xBC);

QFont verdana8()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(8);
    return font;
}

GridStyleSheet makeDefault()
{
    const QFont font = verdana8();
    // Each brace list fills background, text and font in that order; swapping the first two still
    // compiles. bandHeader is not set here and so stays empty.
    GridStyleSheet s;
    s.name = QStringLiteral("Default");
    s.caption = QStringLiteral("Windows Standard");
    s.content = {White, Black, font};
    s.contentOdd = {White, Black, font};
    s.contentEven = {EvenRow, Black, font};
    s.selection = {SelectionBlue, White, font};
    s.inactiveSelection = {SelectionBlue, White, font};
    s.footer = {ButtonFace, Black, font};
    s.indicator = {ButtonFace, Black, font};
    s.group = {Grey, ButtonFace, font};
    s.groupByBox = {GroupByBlue, White, font};
    // The invalid text colour is a marker: gridStyleSheetText() then writes no colour for the
    // header.
    s.header = {HeaderBeige, QColor(), font};
    s.preview = {White, SelectionBlue, font};
    return s;
}

QString rgb(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// Needs a font sized in points, since pointSize() is -1 for one sized in pixels.
QString fontRule(const QFont &f)
{
    return QStringLiteral("font-family: \"%1\"; font-size: %2pt;").arg(f.family()).arg(f.pointSize());
}

} // namespace

const GridStyleSheet &defaultGridStyle()
{
    static const GridStyleSheet sheet = makeDefault();
    return sheet;
}

const GridStyleSheet &default2GridStyle()
{
    static const GridStyleSheet sheet = [] {
        // Works on a copy, so the shared Default sheet is untouched; the caption stays that of
        // Default.
        GridStyleSheet s = makeDefault();
        s.name = QStringLiteral("Default2");
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSize(10);
        s.bandHeader = StyleRole{ButtonFace, Black, tahoma};
        return s;
    }();
    return sheet;
}

QPalette gridPalette(const GridStyleSheet &sheet, QPalette base)
{
    base.setColor(QPalette::Base, sheet.contentOdd.background);
    base.setColor(QPalette::AlternateBase, sheet.contentEven.background);
    base.setColor(QPalette::Text, sheet.content.text);
    // Only these two groups get the selection colours; the disabled group keeps those of base.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const StyleRole &role = group == QPalette::Active ? sheet.selection : sheet.inactiveSelection;
        base.setColor(group, QPalette::Highlight, role.background);
        base.setColor(group, QPalette::HighlightedText, role.text);
    }
    base.setColor(QPalette::Window, sheet.footer.background);
    base.setColor(QPalette::Button, sheet.footer.background);
    base.setColor(QPalette::WindowText, sheet.footer.text);
    return base;
}

QString gridStyleSheetText(const GridStyleSheet &sheet)
{
    QString header = QStringLiteral("QHeaderView::section { background-color: %1; %2 }")
                         .arg(rgb(sheet.header.background), fontRule(sheet.header.font));
    // name() of an invalid QColor is "#000000", so without this test the header would be forced to
    // black. The insertion point, one before the end, is just inside the closing brace.
    if (sheet.header.text.isValid())
        header.insert(header.size() - 1, QStringLiteral("color: %1; ").arg(rgb(sheet.header.text)));
    return QStringLiteral("QTableView { background-color: %1; alternate-background-color: %2; "
                          "color: %3; selection-background-color: %4; selection-color: %5; %6 }\n")
               .arg(rgb(sheet.contentOdd.background), rgb(sheet.contentEven.background),
                    rgb(sheet.content.text), rgb(sheet.selection.background),
                    rgb(sheet.selection.text), fontRule(sheet.content.font))
        + header;
}

QPalette formPalette(QPalette base)
{
    base.setColor(QPalette::Window, ButtonFace);
    base.setColor(QPalette::Button, ButtonFace);
    base.setColor(QPalette::WindowText, Black);
    base.setColor(QPalette::ButtonText, Black);
    base.setColor(QPalette::Text, Black);
    base.setColor(QPalette::Base, White);
    base.setColor(QPalette::AlternateBase, EvenRow);
    base.setColor(QPalette::Highlight, SelectionBlue);
    base.setColor(QPalette::HighlightedText, White);
    return base;
}

} // namespace toolkit
