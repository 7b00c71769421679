/*
 * Declares one tab of a larger frame, with its query, filter controls, grid and selection totals
 * in a single class. The frame reaches it through the overrides of BlockListTab, and the tab
 * reaches the frame through the TabHost given at construction. Opening the query binds the
 * filters, and its open and close handlers then report which actions are possible. Changing a
 * filter box closes the query, so rows and filters do not drift apart.
 */
#pragma once

#include "block_list_tab.h"

#include "query.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QToolButton;

namespace toolkit {
class ClickLabel;
class DateEdit;
class LineEdit;
class NumEdit;
} // namespace toolkit

namespace quality {

// The blocked-documents tab: the open block documents, found by block date, sector, reason and
// document number; the grid with its selection, totals and export; releasing whole documents
// and opening one document's detail window.
class DocumentsTab : public BlockListTab {
    Q_OBJECT
public:
    // The host is taken by reference and used by later handlers, so it must outlive the tab.
    DocumentsTab(db::Database &database, TabHost &host, QWidget *parent = nullptr);

    void clearFilters() override;
    void prepareShow() override;
    // Returns the tab's own query, so closing or opening it from outside runs the handlers below
    // as well.
    db::Query &list() override { return Qr_Bloqueio_Lote_Entrada; }
    toolkit::DataGrid *grid() const override { return Grid_DocumentosBloqueados; }

    db::Query Qr_Bloqueio_Lote_Entrada;

    QFrame *Pnl_DadosDocumento;
    QCheckBox *CkB_DataBloqueio;
    toolkit::ClickLabel *Label4;
    toolkit::DateEdit *Edt_DataBloqueioInicio;
    toolkit::DateEdit *Edt_DataBloqueioFinal;
    toolkit::NumEdit *edtSetorResponsavel;
    QToolButton *btnSetorResponsavel;
    QLabel *Lbl_SetorResponsavel;
    toolkit::NumEdit *edtMotivoBloqueio;
    QToolButton *btnMotivoBloqueio;
    QLabel *Lbl_MotivoBloqueio;
    QCheckBox *CkB_Documentos;
    toolkit::ClickLabel *Label13;
    QComboBox *ComboOperador;
    toolkit::LineEdit *Edt_Documento;
    toolkit::DataGrid *Grid_DocumentosBloqueados;
    QToolButton *Spb_DetalhesDocumentosBloqueio;
    QToolButton *SpeedButton3;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton4;
    QLabel *Lbl_QtdeDocumentoSelecionado;
    QLabel *Lbl_PesoDocumentoSelecionado;

    // --- The list
    void Qr_Bloqueio_Lote_EntradaBeforeOpen();
    // Runs after each open, also one that finds no rows.
    void Qr_Bloqueio_Lote_EntradaAfterOpen();
    void Qr_Bloqueio_Lote_EntradaAfterClose();
    void SpeedButton4Click();
    void Spb_DetalhesDocumentosBloqueioClick();

    // --- Filters
    void CkB_DataBloqueioClick();
    void CkB_DocumentosClick();
    void Edt_DocumentoExit();
    void edtSetorResponsavelExit();
    void edtMotivoBloqueioExit();
    void edtSetorResponsavelKeyDown(QKeyEvent *event);
    void edtMotivoBloqueioKeyDown(QKeyEvent *event);
    void btnSetorResponsavelClick();
    void btnMotivoBloqueioClick();

private:
    // Layout (documents_tab_layout.cpp).
    void buildLayout();
    // Needs the widgets of buildLayout, and fills the selection that connectHandlers uses.
    void setUpList();
    void connectHandlers();
};

} // namespace quality
