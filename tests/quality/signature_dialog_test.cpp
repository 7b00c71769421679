// "Assinatura Eletrônica" driven by real keys, alone and at the end of a release.
#include "block_dialog.h"
#include "block_dialog_driver.h"
#include "block_plant.h"
#include "codefield.h"
#include "database.h"
#include "engines.h"
#include "lineedits.h"
#include "messages.h"
#include "query.h"
#include "routines.h"
#include "signature_dialog.h"
#include "signing.h"
#include "suite_fixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using quality::TF_AssinaturaEletronica;
using testing_support::scalar;

namespace {

// Holds an apostrophe, a backslash (written twice for C++) and letters beyond ASCII, so a slip in
// quoting or in the conversion to UTF-8 would make the right password fail.
const QByteArray kPassword = QString::fromUtf8("sê'nha\\ção").toUtf8();
const QString kOperation = QStringLiteral("Documento(s) RNC-1 — 2 caixa(s), 21,750 kg");

// Each test gets a fresh SQLite database with one signer and a message box that records instead of
// showing, so failed attempts and texts do not carry over between tests.
class SignatureDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.adopt(testing_support::openFreshSuite(db::Engine::Sqlite));
        database.connection().runScript(QString::fromUtf8(quality_test::kBlockPlant));
        // A copy is handed over, so that kPassword keeps its bytes for the typing later, whatever
        // is done with the argument.
        QByteArray password = kPassword;
        suite::signing::setSigner(database.connection(), testing_support::suiteUser(db::Engine::Sqlite),
                                  QStringLiteral("Ana Demo"), password);
    }

    // Shows the dialog modally and runs `keys` on it once it is up; the dialog's result.
    int run(const std::function<void(TF_AssinaturaEletronica &)> &keys)
    {
        TF_AssinaturaEletronica dialog(database);
        dialog.setOperation(kOperation);
        // Set up before exec(), which returns only when the dialog closes; the keys have to be
        // sent from inside its event loop.
        quality_test::OnDialog<TF_AssinaturaEletronica> driver([&](TF_AssinaturaEletronica &shown) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
            keys(shown);
        });
        return dialog.exec();
    }

    // Key by key, as a keyboard sends it: QTest's own typing knows ASCII only.
    static void type(TF_AssinaturaEletronica &dialog, const QByteArray &password)
    {
        // The bytes are decoded first, so 'ê' goes out as one key and not as its two UTF-8 bytes.
        // An empty password sends no letters, just the Enter below.
        for (const QChar letter : QString::fromUtf8(password)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(dialog.edtSenha, &press);
            QApplication::sendEvent(dialog.edtSenha, &release);
        }
        QTest::keyClick(dialog.edtSenha, Qt::Key_Return);
    }

    db::Database database;
    toolkit::ScriptedMessages messages;
};

TEST_F(SignatureDialog, ShowsTheLoginTheMeaningAndTheOperationAndSignsWithEnter)
{
    const int result = run([](TF_AssinaturaEletronica &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Assinatura Eletrônica");
        EXPECT_EQ(dialog.edtUsuario->text(), testing_support::suiteUser(db::Engine::Sqlite));
        EXPECT_TRUE(dialog.edtUsuario->isReadOnly());
        EXPECT_EQ(dialog.lblSignificado->text(), "Liberado pelo Controle de Qualidade");
        EXPECT_EQ(dialog.lblOperacao->text(), kOperation);
        // The password field has the focus from the start, so the user can type without reaching
        // for the mouse.
        EXPECT_EQ(QApplication::focusWidget(), dialog.edtSenha);
        EXPECT_EQ(dialog.edtSenha->echoMode(), QLineEdit::Password);
        type(dialog, kPassword);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(messages.transcript(), "");
}

TEST_F(SignatureDialog, AWrongPasswordLetsTheUserTryAgainAndEscOrAltCCancel)
{
    struct Case {
        const char *name;
        std::function<void(TF_AssinaturaEletronica &)> leave;
    };
    const std::vector<Case> cases = {
        {"Esc", [](TF_AssinaturaEletronica &dialog) { QTest::keyClick(dialog.edtSenha, Qt::Key_Escape); }},
        {"Alt+C", [](TF_AssinaturaEletronica &dialog) { QTest::keyClick(dialog.edtSenha, Qt::Key_C, Qt::AltModifier); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same recorder serves both passes; without clearing it the second transcript would
        // begin with the warnings of the first.
        messages.clear();
        const int result = run([&](TF_AssinaturaEletronica &dialog) {
            // Enter on an empty field gets its own warning and does not use up an attempt: the
            // wrong password after it is still counted as 1 of 3.
            type(dialog, QByteArray());
            type(dialog, kPassword + "x");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.edtSenha->text(), "") << "the typed password does not stay in the field";
            c.leave(dialog);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        // Both passes expect "tentativa 1 de 3", so the count starts again with each new dialog.
        EXPECT_EQ(messages.transcript().toStdString(), "Warning: ATENÇÃO! Informe a senha para assinar.\n"
                                         "Warning: Senha incorreta. Tente novamente (tentativa 1 de 3).");
    }
    // One wrong password followed by a cancel leaves no record; that is kept for the third failure
    // in a row.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.assinatura_falha").toInt(), 0);
}

TEST_F(SignatureDialog, TheThirdWrongPasswordInARowClosesTheDialogAndRecordsTheAttempt)
{
    const int result = run([](TF_AssinaturaEletronica &dialog) {
        // left() counts bytes, so the three tries are "s", "s" with half of the two-byte 'ê', and
        // "sê". All are shorter than the password and therefore wrong, and none is empty, so each
        // one counts as an attempt.
        for (int attempt = 0; attempt < 3; ++attempt)
            type(dialog, kPassword.left(attempt + 1));
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(messages.transcript(),
              "Warning: Senha incorreta. Tente novamente (tentativa 1 de 3).\n"
              "Warning: Senha incorreta. Tente novamente (tentativa 2 de 3).\n"
              "Warning: Senha incorreta pela terceira vez. A assinatura foi cancelada e a tentativa foi registrada. "
              "Nada foi desbloqueado.");
    db::Query failure(database);
    failure.sql() << "SELECT usuario, operacao FROM velda_pcp.assinatura_falha";
    failure.open();
    // The three failures make one row, not three. The assertion stops the test here because the
    // lines below read row 0.
    ASSERT_EQ(failure.recordCount(), 1);
    EXPECT_EQ(failure.value(0, 0).toText(), testing_support::suiteUser(db::Engine::Sqlite));
    EXPECT_EQ(failure.value(0, 1).toText(), kOperation);
}

// The label release of the screen when the company wants a signature: the release dialog ends
// with the signature; a cancelled signature releases nothing and leaves the dialog open.
TEST_F(SignatureDialog, AReleaseOfTheScreenEndsWithTheSignatureAndIsWrittenSigned)
{
    shell::clearKeyList(database, 1);
    // Key 1 is label 1, the row looked at below. The list is emptied first, so the block and the
    // releases after it work on this one label.
    shell::addKeyToList(database, 1, 1);
    quality::BlockOperation block;
    block.idSetorIndustria = 1;
    block.idMotivoBloqueio = 1;
    block.codigoEmpresa = 1;
    // The label has to be blocked before there is anything to release; both passes start from this
    // block.
    quality::executeBlockOperation(database, block);
    // Set after the block, so it is the release that runs under the company's wish for a
    // signature.
    suite::signing::setCompanySettings(database.connection(), 1, {true, false});

    // The cancelled pass comes first because it leaves the label blocked for the signed one. The
    // other way round, the second pass would find nothing left to release.
    for (const bool sign : {false, true}) {
        SCOPED_TRACE(sign ? "signed" : "cancelled");
        quality::TF_BloqueioProducaoDetalhe dialog(database);
        dialog.tipoOperacao = QStringLiteral("D");
        dialog.V_CodigoEmpresa = 1;
        // Made before the release dialog's driver, which refers to it: the signature opens from
        // inside the click on B_Bloquear, and its driver must be waiting by then.
        quality_test::OnDialog<TF_AssinaturaEletronica> signer([&](TF_AssinaturaEletronica &shown) {
            EXPECT_EQ(shown.lblOperacao->text(), "Etiquetas sem documento — 1 caixa(s), 0,000 kg");
            if (sign)
                type(shown, kPassword);
            else
                QTest::keyClick(shown.edtSenha, Qt::Key_Escape);
        });
        quality_test::OnBlockDialog release([&](quality::TF_BloqueioProducaoDetalhe &shown) {
            shown.SetorResponsavel->edit()->setText(QStringLiteral("1"));
            shown.MotivoBloqueio->edit()->setText(QStringLiteral("2"));
            shown.Memo_Observacao->setPlainText(QStringLiteral("Análise concluída"));
            shown.B_Bloquear->click();
            EXPECT_TRUE(signer.shown);
            // The click returns after the signature dialog has closed, so this sees the outcome:
            // still open after Esc, closed after a valid signature.
            EXPECT_EQ(shown.isVisible(), !sign);
        });
        EXPECT_EQ(dialog.exec(), sign ? QDialog::Accepted : QDialog::Rejected);
        // The flag and the signed item must go together: 1 and no row after the cancel, 0 and one
        // row after the signature.
        EXPECT_EQ(scalar(database, "SELECT bloqueado FROM velda_pcp.lote_entrada WHERE id_lote_entrada = 1").toInt(),
                  sign ? 0 : 1);
        EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM velda_pcp.assinatura_liberacao_item").toInt(), sign ? 1 : 0);
    }
}

} // namespace
