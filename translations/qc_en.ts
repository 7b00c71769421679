<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>accounting::InconsistencyReport</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
    <message>
        <source>Empresa: %1</source>
        <translation>Company: %1</translation>
    </message>
    <message>
        <source>Período: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>Emissão: %1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>Pag.: %1</source>
        <translation>Page: %1</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting posting inconsistencies</translation>
    </message>
</context>
<context>
    <name>accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <extracomment>The accounting period, from one day to another.</extracomment>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <source>Tipo de banco de dados desconhecido no identificador de conexão: %1.</source>
        <translation>Unknown database type in the connection handle: %1.</translation>
    </message>
    <message>
        <source>O banco de dados &quot;%1&quot; não está conectado.</source>
        <translation>The database &quot;%1&quot; is not connected.</translation>
    </message>
</context>
<context>
    <name>db::Error</name>
    <message>
        <source>A operação foi cancelada. Nenhum dado foi gravado.</source>
        <translation>The operation was cancelled. No data was saved.</translation>
    </message>
</context>
<context>
    <name>db::PgConnection</name>
    <message>
        <source>A conexão com o banco de dados foi perdida. Feche a tela e entre novamente no sistema.</source>
        <translation>The connection to the database was lost. Close the screen and log in to the system again.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi encerrada pelo servidor (desligamento ou intervenção do administrador). Feche a tela e entre novamente no sistema.</source>
        <translation>The server closed the connection to the database (shutdown or administrator action). Close the screen and log in to the system again.</translation>
    </message>
    <message>
        <source>Conexão PostgreSQL inválida: o identificador recebido é nulo.</source>
        <translation>Invalid PostgreSQL connection: the handle received is null.</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <source>O parâmetro :%1 do comando não recebeu valor.</source>
        <translation>The statement&apos;s parameter :%1 was given no value.</translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Field %1 not found.</translation>
    </message>
    <message>
        <source>Não há registro corrente.</source>
        <translation>There is no current record.</translation>
    </message>
    <message>
        <source>Registro %1 fora do resultado.</source>
        <translation>Record %1 is outside the result.</translation>
    </message>
</context>
<context>
    <name>db::SqliteConnection</name>
    <message>
        <source>Conexão SQLite inválida: o identificador recebido é nulo.</source>
        <translation>Invalid SQLite connection: the handle received is null.</translation>
    </message>
    <message>
        <source>Comando SQL vazio.</source>
        <translation>Empty SQL statement.</translation>
    </message>
</context>
<context>
    <name>inquiry::HistoryCards</name>
    <message>
        <source>Almoxarifado: </source>
        <translation>Warehouse: </translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>O.P.: </source>
        <translation>P.O.: </translation>
    </message>
    <message>
        <source>Linha de Produção: </source>
        <translation>Production line: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Família: </source>
        <translation>Family: </translation>
    </message>
    <message>
        <source>Categoria: </source>
        <translation>Category: </translation>
    </message>
    <message>
        <source>Nota Fiscal: </source>
        <translation>Invoice: </translation>
    </message>
    <message>
        <source> - Série: </source>
        <translation> - Series: </translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation>Reason: </translation>
    </message>
    <message>
        <source>OP: </source>
        <translation>PO: </translation>
    </message>
    <message>
        <source>B.O.: </source>
        <translation>O.R.: </translation>
    </message>
    <message>
        <source>Cliente: </source>
        <translation>Customer: </translation>
    </message>
    <message>
        <source>Recepção Nro.: </source>
        <translation>Reception No.: </translation>
    </message>
    <message>
        <source>Fornecedor: </source>
        <translation>Supplier: </translation>
    </message>
    <message>
        <source>Setor Responsável: </source>
        <translation>Responsible sector: </translation>
    </message>
    <message>
        <source>Motivo Bloqueio: </source>
        <translation>Block reason: </translation>
    </message>
    <message>
        <source>Motivo Desbloqueio: </source>
        <translation>Release reason: </translation>
    </message>
    <message>
        <source>Recepção Nro: </source>
        <translation>Reception No: </translation>
    </message>
    <message>
        <source> Série: </source>
        <translation> Series: </translation>
    </message>
    <message>
        <source>Data Cancelamento: </source>
        <translation>Cancellation date: </translation>
    </message>
    <message>
        <source>Pedido Nro: </source>
        <translation>Order No: </translation>
    </message>
    <message>
        <source>Nro Requisição: </source>
        <translation>Requisition No: </translation>
    </message>
    <message>
        <source>Nro Inventário: </source>
        <translation>Inventory No: </translation>
    </message>
    <message>
        <source>Data Movimentação: </source>
        <translation>Movement date: </translation>
    </message>
    <message>
        <source>Motivo - </source>
        <translation>Reason - </translation>
    </message>
</context>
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
        <source>Re&amp;colhimento</source>
        <translation>Re&amp;call</translation>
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
    <name>plugin::Exports</name>
    <message>
        <source>O módulo não pôde ser iniciado: %1</source>
        <translation>The module could not be started: %1</translation>
    </message>
    <message>
        <source>DBSync recebeu um identificador de conexão nulo.</source>
        <translation>DBSync received a null connection handle.</translation>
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
    <message>
        <source>ATENÇÃO! %1 etiqueta(s) já havia(m) sido bloqueada(s), expedida(s) ou cancelada(s) por outro usuário e não foi(ram) bloqueada(s): %2.</source>
        <translation>WARNING! %1 label(s) had already been blocked, shipped or cancelled by another user and were not blocked: %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! %1 etiqueta(s) de empresa não permitida ao usuário não foi(ram) alterada(s): %2.</source>
        <translation>WARNING! %1 label(s) of a company the user is not granted were not changed: %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O(s) documento(s) %1 é(são) de empresa não permitida ao usuário, ou bloqueia(m) etiquetas dela, e não foi(ram) alterado(s).</source>
        <translation>WARNING! Document(s) %1 belong to a company the user is not granted, or block labels of one, and were not changed.</translation>
    </message>
    <message>
        <source>A empresa %1 não é permitida ao usuário. Nada foi gravado.</source>
        <translation>The user is not granted company %1. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>quality::CodeFields</name>
    <message>
        <source>ATENÇÃO! %1 não localizada.Por favor verifique.</source>
        <translation>WARNING! %2 not found. Please check.</translation>
    </message>
    <message>
        <source>Falha na pesquisa do Campo (%1).</source>
        <translation>The search of the field (%2) failed.</translation>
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
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancel</translation>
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
    <message>
        <source>Desbloqueando os produtos...</source>
        <translation>Releasing the products...</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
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
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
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
    <message>
        <source>Rec&amp;olhimentos</source>
        <translation>Rec&amp;alls</translation>
    </message>
    <message>
        <source>Recolhimentos gravados</source>
        <translation>Saved recalls</translation>
    </message>
    <message>
        <source>com assinatura eletrônica</source>
        <translation>with an electronic signature</translation>
    </message>
    <message>
        <source>por usuário diferente de quem bloqueou</source>
        <translation>by a user other than the one who blocked</translation>
    </message>
    <message>
        <source>Desbloqueio: %1</source>
        <translation>Release: %1</translation>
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
    <message>
        <source>Desbloqueando os produtos...</source>
        <translation>Releasing the products...</translation>
    </message>
    <message>
        <source>Bloqueando os produtos...</source>
        <translation>Blocking the products...</translation>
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
    <name>quality::TF_PainelBloqueios</name>
    <message>
        <source>%1 caixa(s), %2 kg</source>
        <translation>%1 box(es), %2 kg</translation>
    </message>
    <message>
        <source>Painel de Bloqueios</source>
        <translation>Holds dashboard</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Calcular o painel novamente</source>
        <translation>Compute the dashboard again</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o painel</source>
        <translation>Print the dashboard</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Por Motivo de Bloqueio</source>
        <translation>By block reason</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Por Setor Responsável</source>
        <translation>By responsible sector</translation>
    </message>
    <message>
        <source>Setor</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Por Idade do Bloqueio</source>
        <translation>By block age</translation>
    </message>
    <message>
        <source>Bloqueios e Desbloqueios por Semana</source>
        <translation>Blocks and releases per week</translation>
    </message>
    <message>
        <source>Por Almoxarifado</source>
        <translation>By warehouse</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Documentos Abertos Mais Antigos</source>
        <translation>Oldest open documents</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Clique em uma barra para ver os documentos que a compõem.</source>
        <translation>Click a bar to see the documents it is made of.</translation>
    </message>
    <message>
        <source>Motivo: %1 - %2</source>
        <translation>Reason: %1 - %2</translation>
    </message>
    <message>
        <source>Setor: %1 - %2</source>
        <translation>Sector: %1 - %2</translation>
    </message>
    <message>
        <source>Idade: %1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <source>Almoxarifado: %1 - %2</source>
        <translation>Warehouse: %1 - %2</translation>
    </message>
    <message>
        <source>Todas as empresas permitidas</source>
        <translation>All permitted companies</translation>
    </message>
    <message>
        <source>Empresa: %1 - %2</source>
        <translation>Company: %1 - %2</translation>
    </message>
    <message>
        <source>Bloqueadas agora: %1    Atualizado em %2</source>
        <translation>Blocked now: %1    Updated on %2</translation>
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
    <name>quality::dashboard::AgeBucket</name>
    <message>
        <source>Menos de 1 dia</source>
        <translation>Under 1 day</translation>
    </message>
    <message>
        <source>1 a 3 dias</source>
        <translation>1 to 3 days</translation>
    </message>
    <message>
        <source>3 a 7 dias</source>
        <translation>3 to 7 days</translation>
    </message>
    <message>
        <source>7 a 30 dias</source>
        <translation>7 to 30 days</translation>
    </message>
    <message>
        <source>Mais de 30 dias</source>
        <translation>Over 30 days</translation>
    </message>
    <message>
        <source>Até 1</source>
        <translation>Up to 1</translation>
    </message>
    <message>
        <source>1 a 3</source>
        <translation>1 to 3</translation>
    </message>
    <message>
        <source>3 a 7</source>
        <translation>3 to 7</translation>
    </message>
    <message>
        <source>7 a 30</source>
        <translation>7 to 30</translation>
    </message>
    <message>
        <source>&amp;gt; 30</source>
        <translation>&amp;gt; 30</translation>
    </message>
</context>
<context>
    <name>quality::dashboard::Captions</name>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Bloqueadas</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Peso Bloq.</source>
        <translation>Blocked wt.</translation>
    </message>
    <message>
        <source>Desbloqueadas</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>Peso Desbloq.</source>
        <translation>Released wt.</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>Block date</translation>
    </message>
    <message>
        <source>Idade (dias)</source>
        <translation>Age (days)</translation>
    </message>
    <message>
        <source>Setor</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>quality::dashboard::FigureChart</name>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
</context>
<context>
    <name>quality::dashboard::WeekChart</name>
    <message>
        <source>Bloqueadas</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Desbloqueadas</source>
        <translation>Released</translation>
    </message>
</context>
<context>
    <name>quality::recall::CaseExport</name>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Local ou Cliente</source>
        <translation>Place or customer</translation>
    </message>
    <message>
        <source>Endereço do Cliente</source>
        <translation>Customer address</translation>
    </message>
    <message>
        <source>Data Expedição</source>
        <translation>Dispatch date</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Data Nota</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>cx</source>
        <translation>box</translation>
    </message>
</context>
<context>
    <name>quality::recall::MassBalance</name>
    <message>
        <source>Em estoque</source>
        <translation>In stock</translation>
    </message>
    <message>
        <source>Em estoque bloqueadas</source>
        <translation>In stock, blocked</translation>
    </message>
    <message>
        <source>Expedidas</source>
        <translation>Shipped</translation>
    </message>
    <message>
        <source>Devolvidas</source>
        <translation>Returned</translation>
    </message>
    <message>
        <source>Consumidas</source>
        <translation>Consumed</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Estornadas</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>Sem destino registrado</source>
        <translation>No destination on record</translation>
    </message>
    <message>
        <source>Produzidas</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Contabilizadas</source>
        <translation>Accounted for</translation>
    </message>
    <message>
        <source>Contabilizadas: %1 das caixas e %2 do peso.</source>
        <translation>Accounted for: %1 of the boxes and %2 of the weight.</translation>
    </message>
    <message>
        <source>%1 caixa(s) sem peso: o percentual do peso é sobre as caixas pesadas.</source>
        <translation>%1 box(es) without a weight: the weight percentage is over the weighed boxes.</translation>
    </message>
    <message>
        <source>Balanço de massa</source>
        <translation>Mass balance</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>% Caixas</source>
        <translation>% Boxes</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>% Peso</source>
        <translation>% Weight</translation>
    </message>
    <message>
        <source>Sem peso</source>
        <translation>No weight</translation>
    </message>
    <message>
        <source>Nenhuma caixa.</source>
        <translation>No box.</translation>
    </message>
    <message>
        <source>Caixas sem destino registrado</source>
        <translation>Boxes with no destination on record</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Todas as caixas têm destino registrado.</source>
        <translation>Every box has a destination on record.</translation>
    </message>
    <message>
        <source>sem peso</source>
        <translation>no weight</translation>
    </message>
</context>
<context>
    <name>quality::recall::RecallCase</name>
    <message>
        <source>ATENÇÃO! Informe o motivo do recolhimento. O recolhimento não foi gravado.</source>
        <translation>ATTENTION! Enter the reason for the recall. The recall was not saved.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O usuário não tem permissão na empresa %1. O recolhimento não foi gravado.</source>
        <translation>ATTENTION! The user has no permission on company %1. The recall was not saved.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Nenhuma caixa tem mais a chave do recolhimento. O recolhimento não foi gravado.</source>
        <translation>ATTENTION! No box has the recall&apos;s key any more. The recall was not saved.</translation>
    </message>
</context>
<context>
    <name>quality::recall::RecallReport</name>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Rastreio concluído em %1 s</source>
        <translation>Trace finished in %1 s</translation>
    </message>
    <message>
        <source>Chave: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Valor: %1</source>
        <translation>Value: %1</translation>
    </message>
    <message>
        <source>Caixa de partida: %1 (empresa %2 - %3)</source>
        <translation>Starting box: %1 (company %2 - %3)</translation>
    </message>
    <message>
        <source>Executado por %1 em %2</source>
        <translation>Run by %1 on %2</translation>
    </message>
    <message>
        <source>Total: %1 caixa(s), %2 kg</source>
        <translation>Total: %1 box(es), %2 kg</translation>
    </message>
    <message>
        <source>Resumo por situação</source>
        <translation>Summary by status</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Nenhuma caixa.</source>
        <translation>No boxes.</translation>
    </message>
    <message>
        <source>Clientes a notificar</source>
        <translation>Customers to notify</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Nenhuma caixa expedida.</source>
        <translation>No boxes dispatched.</translation>
    </message>
    <message>
        <source>Caixas com clientes</source>
        <translation>Boxes at customers</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Data Nota</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Caixas devolvidas</source>
        <translation>Returned boxes</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>O.R.</translation>
    </message>
    <message>
        <source>Situação B.O.</source>
        <translation>O.R. status</translation>
    </message>
    <message>
        <source>Nenhuma caixa devolvida.</source>
        <translation>No boxes returned.</translation>
    </message>
    <message>
        <source>Caixas em estoque</source>
        <translation>Boxes in stock</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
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
        <source>Bloq.</source>
        <translation>Blk.</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Nenhuma caixa em estoque.</source>
        <translation>No boxes in stock.</translation>
    </message>
    <message>
        <source>Recolhimento de Produto</source>
        <translation>Product recall</translation>
    </message>
</context>
<context>
    <name>quality::recall::RecallTrace</name>
    <message>
        <source>(a caixa não tem)</source>
        <translation>(the box has none)</translation>
    </message>
    <message>
        <source>id %1</source>
        <translation>id %1</translation>
    </message>
    <message>
        <source>Lote %1</source>
        <translation>Lot %1</translation>
    </message>
    <message>
        <source>SIF %1, %2</source>
        <translation>SIF %1, %2</translation>
    </message>
    <message>
        <source>Mesmo código de rastreabilidade impresso na caixa</source>
        <translation>Same traceability code printed on the box</translation>
    </message>
    <message>
        <source>Mesmo lote de produção</source>
        <translation>Same production lot</translation>
    </message>
    <message>
        <source>Mesma ordem de produção</source>
        <translation>Same production order</translation>
    </message>
    <message>
        <source>Mesmo lote de origem (lote e documento da matéria-prima recebida)</source>
        <translation>Same origin lot (lot and document of the raw material received)</translation>
    </message>
    <message>
        <source>Mesma data de abate e SIF em todas as empresas permitidas</source>
        <translation>Same slaughter date and SIF in every permitted company</translation>
    </message>
    <message>
        <source>(sem status)</source>
        <translation>(no status)</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_BalancoMassa</name>
    <message>
        <source>Balanço de Massa</source>
        <translation>Mass Balance</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>% Caixas</source>
        <translation>% Boxes</translation>
    </message>
    <message>
        <source>% Peso</source>
        <translation>% Weight</translation>
    </message>
    <message>
        <source>Sem peso</source>
        <translation>No weight</translation>
    </message>
    <message>
        <source>Caixas sem destino registrado</source>
        <translation>Boxes with no destination on record</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production date</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_RecolhimentoProduto</name>
    <message>
        <source>Recolhimento_%1_%2_%3.pdf</source>
        <translation>Recall_%1_%2_%3.pdf</translation>
    </message>
    <message>
        <source>%1 cx / %2 kg</source>
        <translation>%1 bx / %2 kg</translation>
    </message>
    <message>
        <source>Recolhimento de Produto</source>
        <translation>Product recall</translation>
    </message>
    <message>
        <source>&amp;Rastrear</source>
        <translation>&amp;Trace</translation>
    </message>
    <message>
        <source>Rastrear as caixas da chave</source>
        <translation>Trace the boxes of the key</translation>
    </message>
    <message>
        <source>Bloquear em &amp;Estoque</source>
        <translation>&amp;Block in stock</translation>
    </message>
    <message>
        <source>Bloquear as caixas em estoque</source>
        <translation>Block the boxes in stock</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>Exp&amp;ort</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório do recolhimento</source>
        <translation>Print the recall report</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Digite ou leia o código da caixa</source>
        <translation>Type or scan the box code</translation>
    </message>
    <message>
        <source>  Chave do Recolhimento  </source>
        <translation>  Recall key  </translation>
    </message>
    <message>
        <source>  Resumo  </source>
        <translation>  Summary  </translation>
    </message>
    <message>
        <source>ATENÇÃO! O código &quot;%1&quot; não corresponde a nenhuma caixa. Por favor verifique.</source>
        <translation>WARNING! The code &quot;%1&quot; matches no box. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O usuário não tem permissão na empresa %1 da caixa %2. O recolhimento não pode ser feito.</source>
        <translation>WARNING! The user has no permission in company %1 of box %2. The recall cannot be made.</translation>
    </message>
    <message>
        <source>Empresa %1 - %2</source>
        <translation>Company %1 - %2</translation>
    </message>
    <message>
        <source>ATENÇÃO! Nenhuma outra caixa tem a mesma chave da caixa %1 (%2).</source>
        <translation>WARNING! No other box has the same key as box %1 (%2).</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>expedidas %1</source>
        <translation>dispatched %1</translation>
    </message>
    <message>
        <source>devolvidas %1</source>
        <translation>returned %1</translation>
    </message>
    <message>
        <source>Clientes: nenhum</source>
        <translation>Customers: none</translation>
    </message>
    <message>
        <source>Clientes: %1</source>
        <translation>Customers: %1</translation>
    </message>
    <message>
        <source>Em estoque a bloquear: %1  |  %2</source>
        <translation>In stock to block: %1  |  %2</translation>
    </message>
    <message>
        <source>ATENÇÃO! Nenhuma caixa em estoque a bloquear: todas já estão bloqueadas ou fora do estoque.</source>
        <translation>WARNING! No box in stock to block: all are already blocked or out of stock.</translation>
    </message>
    <message>
        <source>Confirma o Bloqueio das %1 caixa(s) em estoque do recolhimento?</source>
        <translation>Confirm the block of the %1 box(es) of the recall in stock?</translation>
    </message>
    <message>
        <source>Será gravado um documento de bloqueio por empresa: empresas %1.</source>
        <translation>One block document will be written per company: companies %1.</translation>
    </message>
    <message>
        <source>empresa %1: documento %2 (%3 caixa(s))</source>
        <translation>company %1: document %2 (%3 box(es))</translation>
    </message>
    <message>
        <source>Documentos de bloqueio gravados: %1</source>
        <translation>Block documents written: %1</translation>
    </message>
    <message>
        <source>Recolhimento a partir da caixa %1. %2: %3</source>
        <translation>Recall from box %1. %2: %3</translation>
    </message>
    <message>
        <source>Sal&amp;var Recolhimento</source>
        <translation>Sa&amp;ve Recall</translation>
    </message>
    <message>
        <source>Gravar o recolhimento com as caixas encontradas</source>
        <translation>Save the recall with the boxes found</translation>
    </message>
    <message>
        <source>Recolhimento %1 (%2) da empresa %3 gravado por %4 em %5: %6 caixa(s).</source>
        <translation>Recall %1 (%2) of company %3 saved by %4 on %5: %6 box(es).</translation>
    </message>
    <message>
        <source>&amp;Balanço de Massa</source>
        <translation>&amp;Mass Balance</translation>
    </message>
    <message>
        <source>Onde está cada caixa da chave e quais não têm destino registrado</source>
        <translation>Where every box of the key is and which have no destination on record</translation>
    </message>
    <message>
        <source>&amp;Lista de Caixas</source>
        <translation>&amp;List of Boxes</translation>
    </message>
    <message>
        <source>Gravar a lista das caixas com o destino de cada uma (planilha XLSX)</source>
        <translation>Write the list of the boxes with where each one went (XLSX spreadsheet)</translation>
    </message>
    <message>
        <source>Lista de Caixas do Recolhimento</source>
        <translation>List of Boxes of the Recall</translation>
    </message>
    <message>
        <source>Excel XLSX (*.xlsx)</source>
        <translation>Excel XLSX (*.xlsx)</translation>
    </message>
    <message>
        <source>Lista de %1 caixa(s) gravada em %2.</source>
        <translation>List of %1 box(es) written to %2.</translation>
    </message>
    <message>
        <source>Rec&amp;olhimentos</source>
        <translation>Rec&amp;alls</translation>
    </message>
    <message>
        <source>Recolhimentos gravados</source>
        <translation>Saved recalls</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_SalvarRecolhimento</name>
    <message>
        <source>Salvar Recolhimento</source>
        <translation>Save Recall</translation>
    </message>
    <message>
        <source>  Tipo do Recolhimento  </source>
        <translation>  Kind of Recall  </translation>
    </message>
    <message>
        <source>&amp;Real</source>
        <translation>&amp;Real</translation>
    </message>
    <message>
        <source>S&amp;imulado (teste de rastreabilidade)</source>
        <translation>Mock (traceab&amp;ility test)</translation>
    </message>
    <message>
        <source>&amp;Motivo</source>
        <translation>Rea&amp;son</translation>
    </message>
</context>
<context>
    <name>quality::recall::TraceColumns</name>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Product description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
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
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Documento Bloqueio</source>
        <translation>Block document</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Data Nota</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>O.R.</translation>
    </message>
    <message>
        <source>Situação B.O.</source>
        <translation>O.R. status</translation>
    </message>
    <message>
        <source>Data Movimento</source>
        <translation>Movement date</translation>
    </message>
    <message>
        <source>Usuário Movimento</source>
        <translation>Movement user</translation>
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
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>quality::report::Pages</name>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
    <message>
        <source>Emissão: %1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>Pag.: %1</source>
        <translation>Page: %1</translation>
    </message>
</context>
<context>
    <name>search::ColumnTitles</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Trade name</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduled date</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production line</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold room</translation>
    </message>
    <message>
        <source>Número Câmara</source>
        <translation>Cold room number</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening date</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Product reception</translation>
    </message>
    <message>
        <source>Data Recepção</source>
        <translation>Reception date</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Entry invoice</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>ID Rastreio Origem</source>
        <translation>Origin trace ID</translation>
    </message>
    <message>
        <source>ID Ordem Recebimento</source>
        <translation>Receiving order ID</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
</context>
<context>
    <name>search::SearchCondition</name>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>ATENÇÃO! &quot;%1&quot; não é uma data válida para a coluna %2. Informe a data como dd/mm/aaaa (e a hora como hh:mm:ss, se quiser). Por favor verifique.</source>
        <translation>WARNING! &quot;%1&quot; is not a valid date for column %2. Enter the date as dd/mm/yyyy (and the time as hh:mm:ss, if you wish). Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! &quot;%1&quot; não é um número válido para a coluna %2. Informe o número como a lista o mostra, com vírgula decimal (1.234,5). Por favor verifique.</source>
        <translation>WARNING! &quot;%1&quot; is not a valid number for column %2. Enter the number as the list shows it, with a decimal comma (1.234,5). Please check.</translation>
    </message>
</context>
<context>
    <name>search::SharedSearch</name>
    <message>
        <source>O diálogo de pesquisa ainda não foi criado.</source>
        <translation>The search dialog has not been created yet.</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>A coluna de resultado %1 não existe no comando de pesquisa.</source>
        <translation>The result column %1 does not exist in the search statement.</translation>
    </message>
</context>
<context>
    <name>shell::FixedWords</name>
    <message>
        <source>Produzida</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Recepcionada</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Expedida</source>
        <translation>Shipped</translation>
    </message>
    <message>
        <source>Vendida</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Devolvida</source>
        <translation>Returned</translation>
    </message>
    <message>
        <source>Consumida Produção</source>
        <translation>Consumed in production</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Requisitada</source>
        <translation>Requisitioned</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Desbloqueada</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>Estornada</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>Excluída</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Quarto Desclassificado</source>
        <translation>Quarter downgraded</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pendente de análise</source>
        <translation>Pending analysis</translation>
    </message>
    <message>
        <source>PENDENTE DE ANÁLISE</source>
        <translation>PENDING ANALYSIS</translation>
    </message>
    <message>
        <source>Analisado</source>
        <translation>Analysed</translation>
    </message>
    <message>
        <source>ANALISADO</source>
        <translation>ANALYSED</translation>
    </message>
    <message>
        <source>Sem bloqueio</source>
        <translation>Not blocked</translation>
    </message>
    <message>
        <source>Não liberado</source>
        <translation>Not released</translation>
    </message>
    <message>
        <source>Liberado parcial</source>
        <translation>Partly released</translation>
    </message>
    <message>
        <source>Liberado Integral</source>
        <translation>Fully released</translation>
    </message>
    <message>
        <source>INCOMPLETO</source>
        <translation>INCOMPLETE</translation>
    </message>
    <message>
        <source>ENCERRADO</source>
        <translation>CLOSED</translation>
    </message>
    <message>
        <source>COMPLETO</source>
        <translation>COMPLETE</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Estorno Produção</source>
        <translation>Production reversal</translation>
    </message>
    <message>
        <source>Excluída - Devolução Física</source>
        <translation>Deleted - Physical return</translation>
    </message>
    <message>
        <source>Excluída - Recepção de Produtos</source>
        <translation>Deleted - Product reception</translation>
    </message>
    <message>
        <source>Produção Bloqueada</source>
        <translation>Production blocked</translation>
    </message>
    <message>
        <source>Produção Desbloqueada</source>
        <translation>Production released</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Reception</translation>
    </message>
    <message>
        <source>Recepção - NFe Cancelada</source>
        <translation>Reception - e-invoice cancelled</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Shipment</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Cancelada em Inventário</source>
        <translation>Cancelled in inventory</translation>
    </message>
    <message>
        <source>Consumo em O.P.</source>
        <translation>Consumed in P.O.</translation>
    </message>
    <message>
        <source>Desclassificação Quartos</source>
        <translation>Quarter downgrading</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Simulado</source>
        <translation>Mock</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Encerrado</source>
        <translation>Closed</translation>
    </message>
</context>
<context>
    <name>shell::GridExport</name>
    <message>
        <source>Exportando dados do grid...</source>
        <translation>Exporting grid data...</translation>
    </message>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Export grid data</translation>
    </message>
    <message>
        <source>Excel XLSX (*.xlsx)</source>
        <translation>Excel XLSX (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel XLS (*.xls)</source>
        <translation>Excel XLS (*.xls)</translation>
    </message>
    <message>
        <source>Extensão de arquivo não suportada!</source>
        <translation>File extension not supported!</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum arquivo foi gravado.</source>
        <translation>Export cancelled. No file was saved.</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Grid export finished.</translation>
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
<context>
    <name>shell::ReportOutput</name>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Save report as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>shell::Routines</name>
    <message>
        <source>Chave inválida para a lista: %1</source>
        <translation>Invalid key for the list: %1</translation>
    </message>
    <message>
        <source>%1 não é um número inteiro.</source>
        <translation>%1 is not a whole number.</translation>
    </message>
    <message>
        <source>a data não é válida.</source>
        <translation>the date is not valid.</translation>
    </message>
    <message>
        <source>o texto está vazio.</source>
        <translation>the text is empty.</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
    <message>
        <source>Chave inválida para %1: &quot;%2&quot; não é um número.</source>
        <translation>Invalid key for %1: &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>Chave inválida para %1: &quot;%2&quot; não é uma data.</source>
        <translation>Invalid key for %1: &quot;%2&quot; is not a date.</translation>
    </message>
    <message>
        <source>Preparando os registros selecionados...</source>
        <translation>Preparing the selected records...</translation>
    </message>
</context>
<context>
    <name>shell::StatementProgress</name>
    <message>
        <source>O banco de dados ainda está respondendo à operação anterior. Aguarde o fim dela e tente novamente.</source>
        <translation>The database is still answering the previous operation. Wait for it to finish and try again.</translation>
    </message>
    <message>
        <source>A operação já havia terminado quando o cancelamento chegou.</source>
        <translation>The operation had already finished when the cancel arrived.</translation>
    </message>
</context>
<context>
    <name>shell::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******
%1

****** Mensagem Técnica ******
%2
</source>
        <translation>****** Message shown ******
%1

****** Technical message ******
%2
</translation>
    </message>
</context>
<context>
    <name>shell::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
</context>
<context>
    <name>shell::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>toolkit::ProgressWindow</name>
    <message>
        <source>Tempo decorrido: %1 s</source>
        <translation>Time elapsed: %1 s</translation>
    </message>
    <message>
        <source>Consultando o banco de dados...</source>
        <translation>Querying the database...</translation>
    </message>
    <message>
        <source>Aguarde</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Registros lidos: %1</source>
        <translation>Records read: %1</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelling...</translation>
    </message>
</context>
<context>
    <name>toolkit::Services</name>
    <message>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>The file already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>toolkit::Spreadsheet</name>
    <message>
        <source>Plan%1</source>
        <translation>Sheet%1</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>o caminho não leva a uma pasta</source>
        <translation>the path does not lead to a folder</translation>
    </message>
    <message>
        <source>o nome é de uma pasta</source>
        <translation>the name is a folder&apos;s</translation>
    </message>
    <message>
        <source>sem permissão de gravação na pasta</source>
        <translation>no permission to write in the folder</translation>
    </message>
    <message>
        <source>a pasta é somente leitura</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>there is no free space on the disk</translation>
    </message>
    <message>
        <source>o arquivo passa do tamanho permitido</source>
        <translation>the file exceeds the allowed size</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>não foi possível criar um arquivo temporário (%1)</source>
        <translation>a temporary file could not be created (%1)</translation>
    </message>
    <message>
        <source>dados demais para o formato XLS</source>
        <translation>too much data for the XLS format</translation>
    </message>
    <message>
        <source>o formato XLS comporta no máximo %1 colunas</source>
        <translation>the XLS format holds at most %1 columns</translation>
    </message>
    <message>
        <source>a gravação ficou incompleta; verifique o espaço livre em disco</source>
        <translation>the file was not written completely; check the free disk space</translation>
    </message>
    <message>
        <source>não foi possível criar um arquivo temporário</source>
        <translation>a temporary file could not be created</translation>
    </message>
    <message>
        <source>não foi possível criar o arquivo</source>
        <translation>the file could not be created</translation>
    </message>
    <message>
        <source>falha do gravador XLSX (%1)</source>
        <translation>XLSX writer failure (%1)</translation>
    </message>
    <message>
        <source>o formato XLSX comporta no máximo %1 colunas</source>
        <translation>the XLSX format holds at most %1 columns</translation>
    </message>
</context>
<context>
    <name>toolkit::Texts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Data inválida: &quot;%1&quot;. Informe uma data existente no formato dd/mm/aaaa.</source>
        <translation>Invalid date: &quot;%1&quot;. Enter an existing date in the format dd/mm/yyyy.</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Agrupado por: %1</source>
        <translation>Grouped by: %1</translation>
    </message>
    <message>
        <source>Ordenar crescente</source>
        <translation>Sort ascending</translation>
    </message>
    <message>
        <source>Ordenar decrescente</source>
        <translation>Sort descending</translation>
    </message>
    <message>
        <source>Remover ordenação</source>
        <translation>Clear sorting</translation>
    </message>
    <message>
        <source>Agrupar por esta coluna</source>
        <translation>Group by this column</translation>
    </message>
    <message>
        <source>Remover agrupamento</source>
        <translation>Clear grouping</translation>
    </message>
    <message>
        <source>Expandir tudo</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>Recolher tudo</source>
        <translation>Collapse all</translation>
    </message>
    <message>
        <source>Linha de filtro</source>
        <translation>Filter row</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Ajustar colunas à largura</source>
        <translation>Fit columns to width</translation>
    </message>
    <message>
        <source>Colunas</source>
        <translation>Columns</translation>
    </message>
</context>
<context>
    <name>quality::recall::CaseColumns</name>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Notificado</source>
        <translation>Notified</translation>
    </message>
    <message>
        <source>Registrado por</source>
        <translation>Recorded by</translation>
    </message>
    <message>
        <source>Endereço do Cliente</source>
        <translation>Customer address</translation>
    </message>
    <message>
        <source>Localizado e sob controle</source>
        <translation>Located and under control</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Product description</translation>
    </message>
    <message>
        <source>Status no Recolhimento</source>
        <translation>Status at the recall</translation>
    </message>
    <message>
        <source>Almoxarifado no Recolhimento</source>
        <translation>Warehouse at the recall</translation>
    </message>
    <message>
        <source>Endereço no Recolhimento</source>
        <translation>Location at the recall</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Documento no Recolhimento</source>
        <translation>Document at the recall</translation>
    </message>
    <message>
        <source>Status Atual</source>
        <translation>Status now</translation>
    </message>
    <message>
        <source>Almoxarifado Atual</source>
        <translation>Warehouse now</translation>
    </message>
    <message>
        <source>Câmara Atual</source>
        <translation>Cold room now</translation>
    </message>
    <message>
        <source>Endereço Atual</source>
        <translation>Location now</translation>
    </message>
    <message>
        <source>Documento Atual</source>
        <translation>Document now</translation>
    </message>
</context>
<context>
    <name>quality::recall::CaseFollowUp</name>
    <message>
        <source>ATENÇÃO! O recolhimento não existe ou o usuário não tem permissão na empresa dele.</source>
        <translation>ATTENTION! The recall does not exist or the user has no permission in its company.</translation>
    </message>
    <message>
        <source>%1 caixa(s) / %2 kg</source>
        <translation>%1 box(es) / %2 kg</translation>
    </message>
    <message>
        <source>A etapa não foi gravada.</source>
        <translation>The step was not saved.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a data e a hora da etapa.</source>
        <translation>ATTENTION! Enter the date and time of the step.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe o nome do contato notificado.</source>
        <translation>ATTENTION! Enter the name of the person notified.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe o documento do destino.</source>
        <translation>ATTENTION! Enter the document of the disposition.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade não pode ser negativa.</source>
        <translation>ATTENTION! The quantity cannot be negative.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O recolhimento %1 foi encerrado por %2 em %3 e não pode ser alterado.</source>
        <translation>ATTENTION! Recall %1 was closed by %2 on %3 and cannot be changed.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O cliente %1 não recebeu caixas do recolhimento %2.</source>
        <translation>ATTENTION! Customer %1 received no box of recall %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O cliente %1 ainda não foi notificado: registre a notificação antes.</source>
        <translation>ATTENTION! Customer %1 has not been notified yet: record the notification first.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A data informada (%1) é posterior à data e hora do servidor (%2).</source>
        <translation>ATTENTION! The date entered (%1) is later than the server&apos;s date and time (%2).</translation>
    </message>
    <message>
        <source>ATENÇÃO! A data informada (%1) é anterior à abertura do recolhimento (%2).</source>
        <translation>ATTENTION! The date entered (%1) is earlier than the opening of the recall (%2).</translation>
    </message>
    <message>
        <source>ATENÇÃO! O cliente %1 recebeu %2 do recolhimento; a quantidade informada (%3) é maior.</source>
        <translation>ATTENTION! Customer %1 received %2 of the recall; the quantity entered (%3) is larger.</translation>
    </message>
    <message>
        <source>ATENÇÃO! %1 cliente(s) ainda sem destino: %2. Informe uma justificativa para encerrar o recolhimento. O recolhimento não foi encerrado.</source>
        <translation>ATTENTION! %1 customer(s) still without a disposition: %2. Enter a justification to close the recall. The recall was not closed.</translation>
    </message>
    <message>
        <source>%1 d %2 h %3 min</source>
        <translation>%1 d %2 h %3 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1: %2 a %3</source>
        <translation>%1: %2 to %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3 - documento %4</source>
        <translation>%1: %2, %3 - document %4</translation>
    </message>
    <message>
        <source>%1 em %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>Notificado</source>
        <translation>Notified</translation>
    </message>
    <message>
        <source>Localizado e sob controle</source>
        <translation>Located and under control</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>telefone</source>
        <translation>phone</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>visita</source>
        <translation>visit</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>other</translation>
    </message>
    <message>
        <source>devolvido</source>
        <translation>returned</translation>
    </message>
    <message>
        <source>destruído</source>
        <translation>destroyed</translation>
    </message>
    <message>
        <source>reprocessado</source>
        <translation>reprocessed</translation>
    </message>
    <message>
        <source>simulado</source>
        <translation>mock</translation>
    </message>
    <message>
        <source>real</source>
        <translation>real</translation>
    </message>
</context>
<context>
    <name>quality::recall::CaseListColumns</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Aberto em</source>
        <translation>Opened on</translation>
    </message>
    <message>
        <source>Aberto por</source>
        <translation>Opened by</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Caixa Inicial</source>
        <translation>Starting box</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Com Destino</source>
        <translation>Disposed of</translation>
    </message>
    <message>
        <source>Encerrado em</source>
        <translation>Closed on</translation>
    </message>
    <message>
        <source>Encerrado por</source>
        <translation>Closed by</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>quality::recall::CaseReport</name>
    <message>
        <source>Chave: %1: %2 (caixa de partida %3)</source>
        <translation>Key: %1: %2 (starting box %3)</translation>
    </message>
    <message>
        <source>Situação: aberto</source>
        <translation>Situation: open</translation>
    </message>
    <message>
        <source>Situação: encerrado por %1 em %2</source>
        <translation>Situation: closed by %1 on %2</translation>
    </message>
    <message>
        <source>- Justificativa: %1</source>
        <translation>- Justification: %1</translation>
    </message>
    <message>
        <source>todos os clientes notificados em %1</source>
        <translation>every customer notified in %1</translation>
    </message>
    <message>
        <source>ainda há clientes sem notificação</source>
        <translation>some customers are not notified yet</translation>
    </message>
    <message>
        <source>encerrado em %1</source>
        <translation>closed in %1</translation>
    </message>
    <message>
        <source>ainda não encerrado</source>
        <translation>not closed yet</translation>
    </message>
    <message>
        <source>Tempo do recolhimento simulado, desde a abertura: %1; %2.</source>
        <translation>Time of the mock recall, from its opening: %1; %2.</translation>
    </message>
    <message>
        <source>Recolhimento %1 - Empresa %2</source>
        <translation>Recall %1 - Company %2</translation>
    </message>
    <message>
        <source>Tipo: %1</source>
        <translation>Kind: %1</translation>
    </message>
    <message>
        <source>Motivo: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Aberto por %1 em %2</source>
        <translation>Opened by %1 on %2</translation>
    </message>
    <message>
        <source>Total no recolhimento: %1 caixa(s), %2 kg</source>
        <translation>Total in the recall: %1 box(es), %2 kg</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Endereço do cliente</source>
        <translation>Customer address</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Nenhum cliente recebeu caixas do recolhimento.</source>
        <translation>No customer received boxes of the recall.</translation>
    </message>
    <message>
        <source>Acompanhamento dos clientes</source>
        <translation>Customer follow-up</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Registrado por</source>
        <translation>Recorded by</translation>
    </message>
    <message>
        <source>Quando e o quê</source>
        <translation>When and what</translation>
    </message>
    <message>
        <source>Nenhum cliente a acompanhar.</source>
        <translation>No customer to follow up.</translation>
    </message>
    <message>
        <source>pendente</source>
        <translation>pending</translation>
    </message>
    <message>
        <source>Caixas em estoque</source>
        <translation>Boxes in stock</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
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
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Nenhuma caixa do recolhimento em estoque.</source>
        <translation>No box of the recall in stock.</translation>
    </message>
    <message>
        <source>A caixa de partida do recolhimento não tem mais etiqueta: não há balanço de massa da chave.</source>
        <translation>The recall's starting box has no label any more: there is no mass balance of the key.</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_EncerrarRecolhimento</name>
    <message>
        <source>Encerrar Recolhimento %1</source>
        <translation>Close recall %1</translation>
    </message>
    <message>
        <source>Clientes sem destino: %1</source>
        <translation>Customers without a disposition: %1</translation>
    </message>
    <message>
        <source>&amp;Justificativa do encerramento</source>
        <translation>&amp;Justification for closing</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a justificativa: há clientes sem destino.</source>
        <translation>ATTENTION! Enter the justification: some customers have no disposition.</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_EtapaRecolhimento</name>
    <message>
        <source>Cliente %1 - %2: recebeu %3 caixa(s) / %4 kg</source>
        <translation>Customer %1 - %2: received %3 box(es) / %4 kg</translation>
    </message>
    <message>
        <source>&amp;Data e hora</source>
        <translation>&amp;Date and time</translation>
    </message>
    <message>
        <source>&amp;Meio</source>
        <translation>&amp;Means</translation>
    </message>
    <message>
        <source>Con&amp;tato</source>
        <translation>Con&amp;tact</translation>
    </message>
    <message>
        <source>&amp;Endereço do cliente</source>
        <translation>Customer add&amp;ress</translation>
    </message>
    <message>
        <source>Des&amp;tino</source>
        <translation>Dispos&amp;ition</translation>
    </message>
    <message>
        <source>Cai&amp;xas</source>
        <translation>&amp;Boxes</translation>
    </message>
    <message>
        <source>&amp;Peso (kg)</source>
        <translation>&amp;Weight (kg)</translation>
    </message>
    <message>
        <source>Doc&amp;umento</source>
        <translation>Doc&amp;ument</translation>
    </message>
    <message>
        <source>&amp;Observação</source>
        <translation>&amp;Note</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_RecolhimentoCaso</name>
    <message>
        <source>&amp;Notificado</source>
        <translation>&amp;Notified</translation>
    </message>
    <message>
        <source>Registrar a notificação do cliente</source>
        <translation>Record the customer&apos;s notification</translation>
    </message>
    <message>
        <source>&amp;Localizado</source>
        <translation>&amp;Located</translation>
    </message>
    <message>
        <source>Registrar o produto localizado e sob controle no cliente</source>
        <translation>Record the product located and under control at the customer</translation>
    </message>
    <message>
        <source>&amp;Destino</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <source>Registrar o destino dado ao produto</source>
        <translation>Record what was done with the product</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Encerrar o recolhimento</source>
        <translation>Close the recall</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório do recolhimento</source>
        <translation>Print the recall report</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Caixas: no recolhimento e agora</source>
        <translation>Boxes: at the recall and now</translation>
    </message>
    <message>
        <source>Recolhimento %1 - Empresa %2</source>
        <translation>Recall %1 - Company %2</translation>
    </message>
    <message>
        <source>Recolhimento %1 (%2) da empresa %3, aberto por %4 em %5</source>
        <translation>Recall %1 (%2) of company %3, opened by %4 on %5</translation>
    </message>
    <message>
        <source>Motivo: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>ATENÇÃO! &quot;%1&quot; do cliente %2 já havia sido registrado por %3: %4. O que foi informado agora não foi gravado.</source>
        <translation>ATTENTION! &quot;%1&quot; of customer %2 had already been recorded by %3: %4. What was entered now was not saved.</translation>
    </message>
    <message>
        <source>Confirma o encerramento do recolhimento %1?</source>
        <translation>Close recall %1?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O recolhimento %1 já havia sido encerrado por %2 em %3.</source>
        <translation>ATTENTION! Recall %1 had already been closed by %2 on %3.</translation>
    </message>
    <message>
        <source>Recolhimento_%1_empresa_%2.pdf</source>
        <translation>Recall_%1_company_%2.pdf</translation>
    </message>
    <message>
        <source>&amp;Balanço de Massa</source>
        <translation>&amp;Mass Balance</translation>
    </message>
    <message>
        <source>Onde está agora cada caixa da chave do recolhimento e quais não têm destino registrado</source>
        <translation>Where each box of the recall's key is now, and which have no destination on record</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_Recolhimentos</name>
    <message>
        <source>Recolhimentos</source>
        <translation>Recalls</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Localizar os recolhimentos</source>
        <translation>Search the recalls</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Abrir o recolhimento selecionado</source>
        <translation>Open the selected recall</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Simulado</source>
        <translation>Mock</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Encerrado</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
</context>
<context>
    <name>quality::ReleaseRules</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A empresa exige que o desbloqueio seja feito por um usuário diferente de quem bloqueou. %1 etiqueta(s) bloqueada(s) por %2: %3. Nada foi gravado.</source>
        <translation>OPERATION NOT ALLOWED! The company requires the release to be made by a user other than the one who blocked. %1 label(s) blocked by %2: %3. Nothing was saved.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A empresa exige assinatura eletrônica para desbloquear %1 etiqueta(s): %2. Nada foi gravado.</source>
        <translation>OPERATION NOT ALLOWED! The company requires an electronic signature to release %1 label(s): %2. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>quality::ReleaseSigning</name>
    <message>
        <source>Etiquetas sem documento — %1 caixa(s), %2 kg</source>
        <translation>Labels without a document — %1 box(es), %2 kg</translation>
    </message>
    <message>
        <source>Documento(s) %1 — %2 caixa(s), %3 kg</source>
        <translation>Document(s) %1 — %2 box(es), %3 kg</translation>
    </message>
</context>
<context>
    <name>quality::TF_AssinaturaEletronica</name>
    <message>
        <source>Assinatura Eletrônica</source>
        <translation>Electronic Signature</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>&amp;Senha</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>Significado</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>&amp;Assinar</source>
        <translation>&amp;Sign</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a senha para assinar.</source>
        <translation>ATTENTION! Enter the password to sign.</translation>
    </message>
    <message>
        <source>Senha incorreta. Tente novamente (tentativa %1 de %2).</source>
        <translation>Wrong password. Try again (attempt %1 of %2).</translation>
    </message>
    <message>
        <source>Senha incorreta pela terceira vez. A assinatura foi cancelada e a tentativa foi registrada. Nada foi desbloqueado.</source>
        <translation>Wrong password for the third time. The signature was cancelled and the attempt was recorded. Nothing was released.</translation>
    </message>
    <message>
        <source>A assinatura não pode ser verificada: o servidor deixa o login %1 entrar sem senha. Peça ao administrador que exija senha para este login (scram-sha-256 no pg_hba.conf). Nada foi desbloqueado.</source>
        <translation>The signature cannot be verified: the server lets login %1 in without a password. Ask the administrator to require a password for this login (scram-sha-256 in pg_hba.conf). Nothing was released.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem senha de assinatura. Peça ao administrador que a cadastre com qc-suite --signer. Nada foi desbloqueado.</source>
        <translation>User %1 has no signing password. Ask the administrator to set one with qc-suite --signer. Nothing was released.</translation>
    </message>
    <message>
        <source>O servidor recusou a conexão que verifica a senha (muitas conexões abertas ou outro motivo). Nada foi desbloqueado; tente de novo em instantes.</source>
        <translation>The server refused the connection that checks the password (too many open connections or another reason). Nothing was released; try again in a moment.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a verificação da senha. Nada foi desbloqueado. Feche a tela e entre novamente no sistema.</source>
        <translation>The connection to the database was lost while the password was being checked. Nothing was released. Close the screen and log in to the system again.</translation>
    </message>
</context>
<context>
    <name>shell::SignatureText</name>
    <message>
        <source>Assinado por %1 (%2) em %3 — %4</source>
        <translation>Signed by %1 (%2) on %3 — %4</translation>
    </message>
    <message>
        <source>Liberado pelo Controle de Qualidade</source>
        <translation>Released by Quality Control</translation>
    </message>
</context>
</TS>
