/*
 * Checks how a control finds its related controls by name, and how a code field ties an edit, a
 * button and a caption together. A name is a prefix plus a stem, such as "edt" and "Camara", and a
 * partner has the same stem under another prefix. The lookup test fills a window with named
 * widgets, while the code field tests let the field create its own.
 */
#include "codefield.h"
#include "lineedits.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include "printers.h"

#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// Creates a named widget owned by its parent, so callers may ignore the returned pointer.
template <class T>
T *add(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TEST(FindPartner, SwapsThePrefixWithinTheSameWindow)
{
    QWidget window;
    QWidget *panel = new QWidget(&window); // partners may sit in different panels
    add<NumEdit>(&window, "edtCamara");
    add<QToolButton>(panel, "btnCamara");
    add<QLabel>(panel, "txtCamara");
    add<NumEdit>(&window, "Edt_Produto");
    add<QToolButton>(&window, "SpB_Produto");
    add<QLabel>(&window, "lblEmpresa");
    add<NumEdit>(&window, "edtEmpresa");
    add<QToolButton>(&window, "btnEmpresa");
    add<QCheckBox>(&window, "ckbDataAbate");
    add<QLabel>(&window, "lblDataAbate");
    add<NumEdit>(&window, "edtLote"); // no partners
    QWidget other;
    add<QToolButton>(&other, "btnLote"); // another window does not count

    // Each row asks one control for a partner by prefix. A prefix stands for a family: "btn" from
    // Edt_Produto finds SpB_Produto, and "txt" from edtEmpresa finds lblEmpresa. Asking
    // SpB_Produto for "SpB_" returns the control itself.
    const struct {
        const char *from;
        const char *prefix;
        const char *expected; // nullptr: none
    } cases[] = {
        {"edtCamara", "btn", "btnCamara"},
        {"edtCamara", "txt", "txtCamara"},
        {"btnCamara", "edt", "edtCamara"},
        {"txtCamara", "btn", "btnCamara"},
        {"Edt_Produto", "btn", "SpB_Produto"},   // the family's other prefix
        {"SpB_Produto", "edt", "Edt_Produto"},
        {"SpB_Produto", "SpB_", "SpB_Produto"},
        {"edtEmpresa", "txt", "lblEmpresa"},
        {"lblDataAbate", "ckb", "ckbDataAbate"},
        {"ckbDataAbate", "lbl", "lblDataAbate"},
        {"edtLote", "btn", nullptr},
        {"edtCamara", "xyz", nullptr},
    };
    for (const auto &c : cases) {
        auto *from = window.findChild<QWidget *>(c.from);
        ASSERT_NE(from, nullptr) << c.from;
        QWidget *found = findPartner(from, c.prefix);
        // A missing partner becomes a null QString, which equals the empty text used for nullptr,
        // so one comparison serves both outcomes.
        EXPECT_EQ(found ? found->objectName() : QString(), QString::fromLatin1(c.expected ? c.expected : ""))
            << c.from << " -> " << c.prefix;
    }
    // The typed form also filters by class: btnCamara is a QToolButton, so asking for a QLabel
    // under the same prefix gives null.
    EXPECT_NE(findPartner<QToolButton>(window.findChild<QWidget *>("edtCamara"), "btn"), nullptr);
    EXPECT_EQ(findPartner<QLabel>(window.findChild<QWidget *>("edtCamara"), "btn"), nullptr);
}

TEST(FindPartner, StemDropsOnlyAKnownPrefix)
{
    EXPECT_EQ(fieldStem(QStringLiteral("edtOrdemProducao")), "OrdemProducao");
    EXPECT_EQ(fieldStem(QStringLiteral("Edt_Codigo")), "Codigo");
    EXPECT_EQ(fieldStem(QStringLiteral("SpB_Codigo")), "Codigo");
    // An unknown prefix such as "B_" and a bare prefix with nothing after it both give an empty
    // stem, not the whole name.
    EXPECT_EQ(fieldStem(QStringLiteral("B_Localizar")), "");
    EXPECT_EQ(fieldStem(QStringLiteral("edt")), "");
}

TEST(CodeField, CaptionShowsAllWhileBlankAndTheDescriptionOtherwise)
{
    QWidget window;
    CodeField &camara = *new CodeField(&window, "Camara", EmptyCaption::Todas);
    CodeField &produto = *new CodeField(&window, "Produto", EmptyCaption::Todos, "Edt_", "SpB_", "lbl");

    EXPECT_EQ(camara.edit()->objectName(), "edtCamara");
    EXPECT_EQ(camara.button()->objectName(), "btnCamara");
    EXPECT_EQ(camara.caption()->objectName(), "txtCamara");
    EXPECT_EQ(produto.button()->objectName(), "SpB_Produto");
    EXPECT_EQ(camara.caption()->text(), "<Todas>");
    EXPECT_EQ(produto.caption()->text(), "<Todos>");

    // Blank is judged by value, not by length: "", "0" and "00" keep "<Todas>" even though a
    // description is handed in. Only "12" lets it show.
    const struct {
        const char *code;
        const char *caption;
    } cases[] = {{"", "<Todas>"}, {"0", "<Todas>"}, {"00", "<Todas>"}, {"12", "Câmara fria 1"}};
    for (const auto &c : cases) {
        camara.edit()->setText(c.code);
        camara.setDescription("Câmara fria 1");
        EXPECT_EQ(camara.caption()->text(), QString::fromUtf8(c.caption)) << c.code;
    }
    // Blanking removes even the "<Todas>" text. The later clear() brings the text for all back, in
    // the form chosen just before it.
    camara.blankCaption();
    EXPECT_EQ(camara.caption()->text(), "");
    camara.setEmptyCaption(EmptyCaption::Todos);
    camara.clear();
    EXPECT_EQ(camara.edit()->text(), "");
    EXPECT_EQ(camara.caption()->text(), "<Todos>");
}

TEST(CodeField, IsFoundFromAnyOfItsControlsAndEnablesThemTogether)
{
    QWidget window;
    auto *field = new CodeField(&window, "Pallet", EmptyCaption::Todas);
    EXPECT_EQ(CodeField::of(field->edit()), field);
    EXPECT_EQ(CodeField::of(field->button()), field);
    EXPECT_EQ(CodeField::of(field->caption()), field);
    // The window holds the field but is not one of its three controls, so the lookup gives null.
    EXPECT_EQ(CodeField::of(&window), nullptr);

    field->setCode(55);
    EXPECT_EQ(field->code(), 55);
    EXPECT_FALSE(field->isBlank());
    field->setEnabled(false);
    EXPECT_FALSE(field->edit()->isEnabled());
    EXPECT_FALSE(field->button()->isEnabled());
    EXPECT_FALSE(field->caption()->isEnabled());
}
