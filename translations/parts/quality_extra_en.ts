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
        <source>Peso Líquido</source>
        <translation>Net weight</translation>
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
    <name>quality::recall::RecallReport</name>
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
        <source>Total: %1 caixa(s), %2 kg líquidos</source>
        <translation>Total: %1 box(es), %2 kg net</translation>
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
        <source>Peso Líquido (kg)</source>
        <translation>Net weight (kg)</translation>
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
    <name>quality::recall::RecallTrace</name>
    <message>
        <source>(a caixa não tem)</source>
        <translation>(the box has none)</translation>
    </message>
    <message>
        <source>%1 (empresa %2, SIF %3, %4)</source>
        <translation>%1 (company %2, SIF %3, %4)</translation>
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
        <source>Mesmo código de rastreabilidade (empresa, SIF e data de abate)</source>
        <translation>Same traceability code (company, SIF and slaughter date)</translation>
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
        <source>Mesmo lote / rastreio de origem (matéria-prima recebida)</source>
        <translation>Same origin lot / trace (raw material received)</translation>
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
    <name>quality::recall::TF_RecolhimentoProduto</name>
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
        <source>Recolhimento a partir da caixa %1. %2: %3</source>
        <translation>Recall from box %1. %2: %3</translation>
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
        <source>Peso Líquido</source>
        <translation>Net weight</translation>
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
</TS>
