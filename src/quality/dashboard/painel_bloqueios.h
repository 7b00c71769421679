#pragma once

#include "base_forms.h"
#include "dashboard_data.h"
#include "grid_model.h"
#include "query.h"

class QGroupBox;
class QLabel;
class QPagedPaintDevice;
class QScrollArea;
class QToolButton;

namespace db {
class Database;
}

namespace toolkit {
class DataGrid;
}

namespace quality {

namespace dashboard {
class FigureChart;
class WeekChart;
} // namespace dashboard

// "Painel de Bloqueios": what is on hold now and since when, by reason, sector, warehouse and
// age, the oldest open documents and the weekly blocks and releases, for one company or every
// granted one. A click on a bar lists the documents that hold its labels.
class TF_PainelBloqueios : public shell::TF_Single_Form5 {
    Q_OBJECT
public:
    // codigoEmpresa 0: every company granted to the user. `now` stands for the server clock
    // when valid (tests).
    TF_PainelBloqueios(db::Database &database, qint64 codigoEmpresa, QWidget *parent = nullptr,
                       const QDateTime &now = {});

    void B_AtualizarClick();
    void B_ImprimirClick();
    // Returns the number of pages.
    int printTo(QPagedPaintDevice &device);
    void showDocumentsOf(const dashboard::Bar &bar, const QString &caption);

    const dashboard::Figures &figures() const { return figures_; }

    QToolButton *B_Atualizar;
    QToolButton *B_Imprimir;
    QLabel *Lbl_Empresa;
    QLabel *Lbl_Total;
    QLabel *Lbl_Documentos;
    dashboard::FigureChart *Cht_Motivo;
    dashboard::FigureChart *Cht_Setor;
    dashboard::FigureChart *Cht_Idade;
    dashboard::WeekChart *Cht_Semanas;
    toolkit::DataGrid *Grid_Motivo;
    toolkit::DataGrid *Grid_Setor;
    toolkit::DataGrid *Grid_Idade;
    toolkit::DataGrid *Grid_Semanas;
    toolkit::DataGrid *Grid_Almoxarifado;
    toolkit::DataGrid *Grid_MaisAntigos;
    toolkit::DataGrid *Grid_Documentos;

    db::Query Q_Motivo, Q_Setor, Q_Idade, Q_Semanas, Q_Almoxarifado, Q_MaisAntigos, Q_Documentos;

private:
    void FormShow() override;
    void buildLayout();
    void connectBars();
    // A titled box: the chart (if any) beside its grid, with the grid's export button.
    QGroupBox *panel(const QString &name, const QString &title, QWidget *chart, toolkit::DataGrid *&grid,
                     db::Query &query, std::vector<toolkit::GridColumn> columns);

    db::Database &database_;
    dashboard::Scope scope_;
    dashboard::Figures figures_;
    QWidget *content_ = nullptr;    // the captions, charts and grids
    QScrollArea *scroll_ = nullptr; // shows content_
};

} // namespace quality
