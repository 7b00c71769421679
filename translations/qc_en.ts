<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>inquiry::TF_ConsultaEtiqueta</name>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold room</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Situação Pallet</source>
        <translation>Pallet status</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production order</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Market eligibility</translation>
    </message>
    <message>
        <source>Consulta Etiqueta</source>
        <translation>Label inquiry</translation>
    </message>
    <message>
        <source>&lt;F10&gt; &amp;Sair</source>
        <translation>&lt;F10&gt; &amp;Exit</translation>
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Localizar</source>
        <translation>&lt;F9&gt; &amp;Search</translation>
    </message>
    <message>
        <source>Localiza Etiqueta</source>
        <translation>Find label</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Detalhes Etiqueta</source>
        <translation>Label details</translation>
    </message>
    <message>
        <source>Recolhimento</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>Recolhimento de Produto</source>
        <translation>Product recall</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Informar Manualmente</source>
        <translation>Enter manually</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Código de barra inválido !</source>
        <translation>Invalid barcode!</translation>
    </message>
    <message>
        <source>Caixa não localizada !</source>
        <translation>Box not found!</translation>
    </message>
    <message>
        <source>Etiqueta sem Histórico de Endereçamento!</source>
        <translation>Label has no location history!</translation>
    </message>
</context>
<context>
    <name>inquiry::TF_ConsultaEtiquetaDetalhe</name>
    <message>
        <source>Detalhes Rastreabilidade</source>
        <translation>Traceability details</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughtered</translation>
    </message>
    <message>
        <source>Lote/Recepção</source>
        <translation>Lot/Receiving</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Etiqueta informada não possui detalhes!</source>
        <translation>The label given has no details!</translation>
    </message>
</context>
<context>
    <name>inquiry::TF_ConsultaEtiquetaEnderecamento</name>
    <message>
        <source>Movimentação de Endereçamento</source>
        <translation>Location movements</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Date in</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Date out</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold room</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>inquiry::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>shell::Module</name>
    <message>
        <source>O programa hospedeiro criou uma aplicação Qt sem interface gráfica; o módulo precisa de uma QApplication.</source>
        <translation>The host program created a Qt application without a graphical interface; the module needs a QApplication.</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from this computer&apos;s.</translation>
    </message>
</context>
</TS>
