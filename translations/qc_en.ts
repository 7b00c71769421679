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
    <name>quality::BlockExecution</name>
    <message>
        <source>Gravando o bloqueio ou desbloqueio...</source>
        <translation>Saving the block or release...</translation>
    </message>
    <message>
        <source>%1 e mais %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>ATENÇÃO! %1 etiqueta(s) já havia(m) sido bloqueada(s) por outro usuário e não foi(ram) bloqueada(s) novamente: %2.</source>
        <translation>WARNING! %1 label(s) had already been blocked by another user and were not blocked again: %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! %1 etiqueta(s) já havia(m) sido desbloqueada(s) ou alterada(s) por outro usuário e não foi(ram) desbloqueada(s): %2.</source>
        <translation>WARNING! %1 label(s) had already been released or changed by another user and were not released: %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O(s) documento(s) %1 já havia(m) sido desbloqueado(s) por outro usuário e não foi(ram) alterado(s).</source>
        <translation>WARNING! Document(s) %1 had already been released by another user and were not changed.</translation>
    </message>
</context>
<context>
    <name>quality::CodeFields</name>
    <message>
        <source>ATENÇÃO! %1 não localizada.Por favor verifique.</source>
        <translation>WARNING! %1 not found. Please check.</translation>
    </message>
    <message>
        <source>Falha na pesquisa do Campo (%1).</source>
        <translation>The search of the field (%1) failed.</translation>
    </message>
</context>
<context>
    <name>quality::DocumentsTab</name>
    <message>
        <source>Setor</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Descrição Setor</source>
        <translation>Sector description</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Descrição Motivo</source>
        <translation>Reason description</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Quantidade Etiquetas</source>
        <translation>Label quantity</translation>
    </message>
    <message>
        <source>Peso Etiquetas</source>
        <translation>Label weight</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Localizando documentos bloqueados...</source>
        <translation>Searching blocked documents...</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>Block date</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Responsible sector</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Block reason</translation>
    </message>
</context>
<context>
    <name>quality::FormParts</name>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Quantidade Etiquetas Selecionadas</source>
        <translation>Selected labels</translation>
    </message>
    <message>
        <source>Peso Selecionado</source>
        <translation>Selected weight</translation>
    </message>
    <message>
        <source>Detalhes do Bloqueio</source>
        <translation>Block details</translation>
    </message>
</context>
<context>
    <name>quality::LabelColumns</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Product description</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold room</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Receiving order</translation>
    </message>
    <message>
        <source>ID Rastreio</source>
        <translation>Tracking ID</translation>
    </message>
    <message>
        <source>Lote Origem</source>
        <translation>Source lot</translation>
    </message>
    <message>
        <source>Documento Origem</source>
        <translation>Source document</translation>
    </message>
    <message>
        <source>SIF Origem</source>
        <translation>Source SIF</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production order</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales order</translation>
    </message>
    <message>
        <source>Mercado Destino</source>
        <translation>Destination market</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter date</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>Block date</translation>
    </message>
    <message>
        <source>Usuário Bloqueio</source>
        <translation>Blocked by</translation>
    </message>
    <message>
        <source>Setor Bloqueio</source>
        <translation>Blocking sector</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Block reason</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>Occ. report</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Production line</translation>
    </message>
</context>
<context>
    <name>quality::LabelsTab</name>
    <message>
        <source>Almoxarifado inválido ou não cadastrado no Sistema!</source>
        <translation>Warehouse invalid or not registered in the system!</translation>
    </message>
    <message>
        <source>A empresa deve ser informada para realizar esta pesquisa.</source>
        <translation>The company must be entered to run this search.</translation>
    </message>
    <message>
        <source>Linha de produção inválida ou não cadastrada no Sistema!</source>
        <translation>Production line invalid or not registered in the system!</translation>
    </message>
    <message>
        <source>Ordem de produção inválida ou não cadastrada no Sistema!</source>
        <translation>Production order invalid or not registered in the system!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Etiqueta não localizada. Por favor verifique.</source>
        <translation>WARNING! Label not found. Please check.</translation>
    </message>
    <message>
        <source>Mostar Menos</source>
        <translation>Show less</translation>
    </message>
    <message>
        <source>Mostar Mais</source>
        <translation>Show more</translation>
    </message>
    <message>
        <source>Ocultar Rastreio Origem</source>
        <translation>Hide source tracking</translation>
    </message>
    <message>
        <source>Mostrar Rastreio Origem</source>
        <translation>Show source tracking</translation>
    </message>
    <message>
        <source>Localizando etiquetas...</source>
        <translation>Searching labels...</translation>
    </message>
    <message>
        <source>Recolhimento de Produto</source>
        <translation>Product recall</translation>
    </message>
    <message>
        <source>Não é permitido selecionar etiquetas Bloqueadas e Desbloqueadas ao mesmo tempo! Por favor, refaça a seleção!</source>
        <translation>Blocked and released labels cannot be selected together! Please make the selection again!</translation>
    </message>
    <message>
        <source>Para utilizar o botão &quot;Bloquear&quot; é necessário selecionar registros desbloqueados! Por favor, refaça a seleção!</source>
        <translation>To use the &quot;Block&quot; button, select released records! Please make the selection again!</translation>
    </message>
    <message>
        <source>Para utilizar o botão &quot;Desbloquear&quot; é necessário selecionar registros bloqueados! Por favor, refaça a seleção!</source>
        <translation>To use the &quot;Release&quot; button, select blocked records! Please make the selection again!</translation>
    </message>
    <message>
        <source>Para desbloquear etiquetas que possuem Número de Documento, utilize a aba Documentos Bloqueados! Por favor, refaça a seleção!</source>
        <translation>To release labels that have a document number, use the Blocked documents tab! Please make the selection again!</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Desbloqueados</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>Bloqueados</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Etiquetas Ativas</source>
        <translation>Active labels</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Production line</translation>
    </message>
    <message>
        <source>Listar somente produtos sem linha de produção</source>
        <translation>List only products without a production line</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production order</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>Block date</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter date</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold room</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Sales order</translation>
    </message>
    <message>
        <source>Mercado Destino</source>
        <translation>Destination market</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>Occ. report</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Receiving order</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>ID Rastreio Origem</source>
        <translation>Source tracking ID</translation>
    </message>
    <message>
        <source>SIF Origem</source>
        <translation>Source SIF</translation>
    </message>
    <message>
        <source>Lote Origem</source>
        <translation>Source lot</translation>
    </message>
    <message>
        <source>Detalhes do Bloqueio</source>
        <translation>Block details</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Quantidade Selecionada</source>
        <translation>Selected quantity</translation>
    </message>
    <message>
        <source>Peso Selecionado</source>
        <translation>Selected weight</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Almoxarifado!</source>
        <translation>Warning! Enter the Warehouse field!</translation>
    </message>
    <message>
        <source>Atenção! O Rastreio Origem &quot;%1&quot; não pertence a Ordem de Recebimento &quot;%2&quot;!</source>
        <translation>Warning! Source tracking &quot;%1&quot; does not belong to receiving order &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Atenção! O Documento Origem &quot;%1&quot; não pertence a Ordem de Recebimento &quot;%2&quot;!</source>
        <translation>Warning! Source document &quot;%1&quot; does not belong to receiving order &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Atenção! O Lote Origem &quot;%1&quot; não pertence a Ordem de Recebimento &quot;%2&quot;!</source>
        <translation>Warning! Source lot &quot;%1&quot; does not belong to receiving order &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Atenção! O SIF Origem &quot;%1&quot; não pertence a Ordem de Recebimento &quot;%2&quot;!</source>
        <translation>Warning! Source SIF &quot;%1&quot; does not belong to receiving order &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi utilizado nenhum filtro de consulta, isto poderá deixar a consulta lenta. Deseja prosseguir?</source>
        <translation>WARNING! No search filter was used, so the search may be slow. Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>quality::ListFilters</name>
    <message>
        <source>ATENÇÃO! É necessário informar a %1 Inicial. Por favor verifique.</source>
        <translation>WARNING! The start %1 must be entered. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a %1 Final. Por favor verifique.</source>
        <translation>WARNING! The end %1 must be entered. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A %1 Final deverá ser maior ou igual a %1 Inicial. Por favor verifique.</source>
        <translation>WARNING! The end %1 must be on or after the start %1. Please check.</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>block date</translation>
    </message>
    <message>
        <source>Atenção! Favor informar o documento para a opção &quot;%1&quot;.</source>
        <translation>Warning! Please enter the document for the option &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>quality::ReleaseDetailForm</name>
    <message>
        <source>Detalhes Bloqueio</source>
        <translation>Block details</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Desbloquear</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <source>  Bloqueio  </source>
        <translation>  Block  </translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Responsible sector</translation>
    </message>
    <message>
        <source>Motivo Desbloqueio</source>
        <translation>Release reason</translation>
    </message>
    <message>
        <source>Parecer</source>
        <translation>Opinion</translation>
    </message>
    <message>
        <source>É necessário informar o campo &quot;%1&quot;.</source>
        <translation>The field &quot;%1&quot; must be filled in.</translation>
    </message>
    <message>
        <source>Para realizar o Desbloqueio, é necessário informar o Parecer com valor maior que 10 caracteres!.</source>
        <translation>To release, an opinion longer than 10 characters must be entered!.</translation>
    </message>
    <message>
        <source>Falha ao gravar dados do Bloqueio!</source>
        <translation>Failed to save the block data!</translation>
    </message>
</context>
<context>
    <name>quality::ReturnsTab</name>
    <message>
        <source>Setor</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Descrição Setor</source>
        <translation>Sector description</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Descrição Motivo</source>
        <translation>Reason description</translation>
    </message>
    <message>
        <source>Boletim Ocorrência</source>
        <translation>Occurrence report</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Quantidade Etiquetas</source>
        <translation>Label quantity</translation>
    </message>
    <message>
        <source>Peso Etiquetas</source>
        <translation>Label weight</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Nota Devolução</source>
        <translation>Return invoice</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Localizando devoluções bloqueadas...</source>
        <translation>Searching blocked returns...</translation>
    </message>
    <message>
        <source>Boletim de Ocorrência inválido ou não cadastrado.</source>
        <translation>Occurrence report invalid or not registered.</translation>
    </message>
    <message>
        <source>Boletim de Ocorrência %1 não pertence ao Pedido %2.</source>
        <translation>Occurrence report %1 does not belong to order %2.</translation>
    </message>
    <message>
        <source>Boletim de Ocorrência %1 não é do tipo de Devolução Física.</source>
        <translation>Occurrence report %1 is not a physical return.</translation>
    </message>
    <message>
        <source>Pedido inválido ou não cadastrado.</source>
        <translation>Order invalid or not registered.</translation>
    </message>
    <message>
        <source>Pedido %1 não pertence a um Boletim de Ocorrência.</source>
        <translation>Order %1 does not belong to an occurrence report.</translation>
    </message>
    <message>
        <source>Pedido %1 não pertence ao Boletim de Ocorrência %2.</source>
        <translation>Order %1 does not belong to occurrence report %2.</translation>
    </message>
    <message>
        <source>Data Emissão %1</source>
        <translation>Issued %1</translation>
    </message>
    <message>
        <source>Pendente de Análise</source>
        <translation>Pending review</translation>
    </message>
    <message>
        <source>Analisado</source>
        <translation>Reviewed</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>Occ. report</translation>
    </message>
</context>
<context>
    <name>quality::SectorReasonFields</name>
    <message>
        <source>Setor Responsável inválido ou não cadastrado.</source>
        <translation>Responsible sector invalid or not registered.</translation>
    </message>
    <message>
        <source>Setor Responsável %1 inativo no sistema.</source>
        <translation>Responsible sector %1 is inactive in the system.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio inválido ou não cadastrado.</source>
        <translation>Block reason invalid or not registered.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio %1 inativo no sistema.</source>
        <translation>Block reason %1 is inactive in the system.</translation>
    </message>
    <message>
        <source>Motivo Desbloqueio inválido ou não cadastrado.</source>
        <translation>Release reason invalid or not registered.</translation>
    </message>
    <message>
        <source>Motivo Desbloqueio %1 inativo no sistema.</source>
        <translation>Release reason %1 is inactive in the system.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio %1 não é do tipo de Bloqueio.</source>
        <translation>Block reason %1 is not a block reason.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio %1 não é do tipo de Desbloqueio.</source>
        <translation>Block reason %1 is not a release reason.</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducao</name>
    <message>
        <source>ATENÇÃO! É necessário selecionar as Etiquetas para realizar esta operação!</source>
        <translation>WARNING! Select the labels to perform this operation!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário selecionar somente Produto(s) com Status (Produzida | Devolvida | Recepcionada) para realizar esta operação. Por favor verifique.</source>
        <translation>WARNING! Select only product(s) with status (Produzida | Devolvida | Recepcionada) to perform this operation. Please check.</translation>
    </message>
    <message>
        <source>Confirma o Bloqueio dos Produtos selecionados?</source>
        <translation>Block the selected products?</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário selecionar somente Produto(s) com Status (Produzida | Devolvida | Recepcionada) para realizar esta operação.</source>
        <translation>WARNING! Select only product(s) with status (Produzida | Devolvida | Recepcionada) to perform this operation.</translation>
    </message>
    <message>
        <source>Confirma o Desbloqueio do(s) Produto(s) selecionado(s)?</source>
        <translation>Release the selected product(s)?</translation>
    </message>
    <message>
        <source>Confirma o Desbloqueio do(s) Documento(s) selecionado(s)?</source>
        <translation>Release the selected document(s)?</translation>
    </message>
    <message>
        <source>Controle de Qualidade</source>
        <translation>Quality control</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Documentos Bloqueados</source>
        <translation>Blocked documents</translation>
    </message>
    <message>
        <source>Devoluções</source>
        <translation>Returns</translation>
    </message>
    <message>
        <source>Ativar Filtros Dinâmicos</source>
        <translation>Enable dynamic filters</translation>
    </message>
    <message>
        <source>Empresa não Encontrada!</source>
        <translation>Company not found!</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Localizar </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>Bloquear Registros Selecionados</source>
        <translation>Block selected records</translation>
    </message>
    <message>
        <source>&amp;Desbloquear</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <source>Desbloquear Registros Selecionados</source>
        <translation>Release selected records</translation>
    </message>
    <message>
        <source>&amp;Consulta Etiqueta</source>
        <translation>&amp;Label inquiry</translation>
    </message>
    <message>
        <source>Consulta Etiqueta Selecionada</source>
        <translation>Inquire the selected label</translation>
    </message>
    <message>
        <source>&amp;Painel de Bloqueios</source>
        <translation>&amp;Holds dashboard</translation>
    </message>
    <message>
        <source>Painel de Bloqueios</source>
        <translation>Holds dashboard</translation>
    </message>
    <message>
        <source>&amp;Limpar Filtros</source>
        <translation>&amp;Clear filters</translation>
    </message>
    <message>
        <source>Limpar Filtros da Tela</source>
        <translation>Clear the filters of the screen</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducaoDetalhe</name>
    <message>
        <source>Bloquear Produção</source>
        <translation>Block production</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Responsible sector</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Block reason</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Desbloquear Produção</source>
        <translation>Release production</translation>
    </message>
    <message>
        <source>Des&amp;bloquear</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <source>Motivo Desbloqueio</source>
        <translation>Release reason</translation>
    </message>
    <message>
        <source>Parecer</source>
        <translation>Opinion</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário informar um Setor Responsável Válido. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! A valid responsible sector must be entered. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário informar um Motivo Válido. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! A valid reason must be entered. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário informar o campo &quot;Número Documento&quot;.</source>
        <translation>OPERATION NOT ALLOWED! The field &quot;Document number&quot; must be filled in.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer!.</source>
        <translation>OPERATION NOT ALLOWED! To release, an opinion must be entered!.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer com valor maior que 10 caracteres!.</source>
        <translation>OPERATION NOT ALLOWED! To release, an opinion longer than 10 characters must be entered!.</translation>
    </message>
    <message>
        <source>Falha ao Desbloquear os Produtos da Produção!</source>
        <translation>Failed to release the products of the production!</translation>
    </message>
    <message>
        <source>Falha ao Bloquear os Produtos da Produção!</source>
        <translation>Failed to block the products of the production!</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducaoDetalheDevolucao</name>
    <message>
        <source>ATENÇÃO! </source>
        <translation>WARNING! </translation>
    </message>
    <message>
        <source>É necessário informar o campo Parecer para o Desbloqueio!.</source>
        <translation>The Opinion field must be filled in to release!.</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Responsible sector</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>  Situação  </source>
        <translation>  Status  </translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source> Devolução  </source>
        <translation> Return  </translation>
    </message>
    <message>
        <source>Boletim Ocorrência</source>
        <translation>Occurrence report</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Nota Devolução</source>
        <translation>Return invoice</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário selecionar as Etiquetas para realizar esta operação!</source>
        <translation>WARNING! The labels must be selected for this operation!</translation>
    </message>
    <message>
        <source>Confirma o Desbloqueio da(s) Etiqueta(s) selecionada(s)?</source>
        <translation>Release the selected label(s)?</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducaoDetalheDocumento</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! </source>
        <translation>OPERATION NOT ALLOWED! </translation>
    </message>
    <message>
        <source>Para realizar o Desbloqueio, é necessário informar o Parecer!.</source>
        <translation>To release, an opinion must be entered!.</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Responsible sector</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observation</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducaoDetalheEtiqueta</name>
    <message>
        <source>Detalhes Bloqueio</source>
        <translation>Block details</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Responsible sector</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Block reason</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>quality::TabHost</name>
    <message>
        <source>Atenção! Informe o campo Empresa!</source>
        <translation>Warning! Enter the Company field!</translation>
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
