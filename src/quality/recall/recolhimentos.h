#pragma once

#include "base_forms.h"
#include "query.h"

class QComboBox;
class QToolButton;

namespace db {
class Database;
}

namespace toolkit {
class DataGrid;
class DateEdit;
} // namespace toolkit

namespace quality::recall {

// "Recolhimentos": the saved recall cases of the user's companies, by the period they were
// opened in, kind and situation; a case is reopened (double click or "Abrir") in its
// own window, and the list is read again when that window closes.
class TF_Recolhimentos : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Recolhimentos(db::Database &database, QWidget *parent = nullptr);
    ~TF_Recolhimentos() override;

    void B_LocalizarClick();
    void B_AbrirClick();

    db::Query Q_Recolhimentos;
    QToolButton *B_Localizar;
    QToolButton *B_Abrir;
    toolkit::DateEdit *edtDataInicial;
    toolkit::DateEdit *edtDataFinal;
    QComboBox *cbTipo;
    QComboBox *cbSituacao;
    toolkit::DataGrid *cxGridRecolhimentos;

protected:
    void FormShow() override;

private:
    void buildLayout();
    void updateButtons();

    db::Database &database_;
};

} // namespace quality::recall
