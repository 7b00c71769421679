<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>accounting::InconsistencyReport</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <source>Empresa: %1</source>
        <translation>Empresa: %1</translation>
    </message>
    <message>
        <source>Período: %1</source>
        <translation>Período: %1</translation>
    </message>
    <message>
        <source>Emissão: %1</source>
        <translation>Emisión: %1</translation>
    </message>
    <message>
        <source>Pag.: %1</source>
        <translation>Pág.: %1</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de inconsistencias de contabilización</translation>
    </message>
</context>
<context>
    <name>accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <extracomment>The accounting period, from one day to another.</extracomment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>quality::TF_PainelBloqueios</name>
    <message>
        <source>%1 caixa(s), %2 kg</source>
        <translation>%1 caja(s), %2 kg</translation>
    </message>
    <message>
        <source>Painel de Bloqueios</source>
        <translation>Panel de bloqueos</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Calcular o painel novamente</source>
        <translation>Volver a calcular el panel</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o painel</source>
        <translation>Imprimir el panel</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Por Motivo de Bloqueio</source>
        <translation>Por motivo de bloqueo</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Por Setor Responsável</source>
        <translation>Por sector responsable</translation>
    </message>
    <message>
        <source>Setor</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Por Idade do Bloqueio</source>
        <translation>Por antigüedad del bloqueo</translation>
    </message>
    <message>
        <source>Bloqueios e Desbloqueios por Semana</source>
        <translation>Bloqueos y desbloqueos por semana</translation>
    </message>
    <message>
        <source>Por Almoxarifado</source>
        <translation>Por almacén</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Documentos Abertos Mais Antigos</source>
        <translation>Documentos abiertos más antiguos</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Clique em uma barra para ver os documentos que a compõem.</source>
        <translation>Haga clic en una barra para ver los documentos que la componen.</translation>
    </message>
    <message>
        <source>Motivo: %1 - %2</source>
        <translation>Motivo: %1 - %2</translation>
    </message>
    <message>
        <source>Setor: %1 - %2</source>
        <translation>Sector: %1 - %2</translation>
    </message>
    <message>
        <source>Idade: %1</source>
        <translation>Antigüedad: %1</translation>
    </message>
    <message>
        <source>Almoxarifado: %1 - %2</source>
        <translation>Almacén: %1 - %2</translation>
    </message>
    <message>
        <source>Todas as empresas permitidas</source>
        <translation>Todas las empresas permitidas</translation>
    </message>
    <message>
        <source>Empresa: %1 - %2</source>
        <translation>Empresa: %1 - %2</translation>
    </message>
    <message>
        <source>Bloqueadas agora: %1    Atualizado em %2</source>
        <translation>Bloqueadas ahora: %1    Actualizado el %2</translation>
    </message>
</context>
<context>
    <name>quality::dashboard::AgeBucket</name>
    <message>
        <source>Menos de 1 dia</source>
        <translation>Menos de 1 día</translation>
    </message>
    <message>
        <source>1 a 3 dias</source>
        <translation>1 a 3 días</translation>
    </message>
    <message>
        <source>3 a 7 dias</source>
        <translation>3 a 7 días</translation>
    </message>
    <message>
        <source>7 a 30 dias</source>
        <translation>7 a 30 días</translation>
    </message>
    <message>
        <source>Mais de 30 dias</source>
        <translation>Más de 30 días</translation>
    </message>
    <message>
        <source>Até 1</source>
        <translation>Hasta 1</translation>
    </message>
    <message>
        <source>1 a 3</source>
        <translation>1 a 3</translation>
    </message>
    <message>
        <source>3 a 7</source>
        <translation>3 a 7</translation>
    </message>
    <message>
        <source>7 a 30</source>
        <translation>7 a 30</translation>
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
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Bloqueadas</source>
        <translation>Bloqueadas</translation>
    </message>
    <message>
        <source>Peso Bloq.</source>
        <translation>Peso bloq.</translation>
    </message>
    <message>
        <source>Desbloqueadas</source>
        <translation>Desbloqueadas</translation>
    </message>
    <message>
        <source>Peso Desbloq.</source>
        <translation>Peso desbloq.</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>Fecha bloqueo</translation>
    </message>
    <message>
        <source>Idade (dias)</source>
        <translation>Antig. (días)</translation>
    </message>
    <message>
        <source>Setor</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>quality::dashboard::FigureChart</name>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
</context>
<context>
    <name>quality::dashboard::WeekChart</name>
    <message>
        <source>Bloqueadas</source>
        <translation>Bloqueadas</translation>
    </message>
    <message>
        <source>Desbloqueadas</source>
        <translation>Desbloqueadas</translation>
    </message>
</context>
<context>
    <name>quality::recall::RecallReport</name>
    <message>
        <source>Rastreio concluído em %1 s</source>
        <translation>Rastreo concluido en %1 s</translation>
    </message>
    <message>
        <source>Chave: %1</source>
        <translation>Clave: %1</translation>
    </message>
    <message>
        <source>Valor: %1</source>
        <translation>Valor: %1</translation>
    </message>
    <message>
        <source>Caixa de partida: %1 (empresa %2 - %3)</source>
        <translation>Caja de partida: %1 (empresa %2 - %3)</translation>
    </message>
    <message>
        <source>Executado por %1 em %2</source>
        <translation>Ejecutado por %1 el %2</translation>
    </message>
    <message>
        <source>Total: %1 caixa(s), %2 kg líquidos</source>
        <translation>Total: %1 caja(s), %2 kg netos</translation>
    </message>
    <message>
        <source>Resumo por situação</source>
        <translation>Resumen por situación</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Peso Líquido (kg)</source>
        <translation>Peso neto (kg)</translation>
    </message>
    <message>
        <source>Nenhuma caixa.</source>
        <translation>Ninguna caja.</translation>
    </message>
    <message>
        <source>Clientes a notificar</source>
        <translation>Clientes a notificar</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Nenhuma caixa expedida.</source>
        <translation>Ninguna caja despachada.</translation>
    </message>
    <message>
        <source>Caixas com clientes</source>
        <translation>Cajas en clientes</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Data Nota</source>
        <translation>Fecha factura</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Caixas devolvidas</source>
        <translation>Cajas devueltas</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>I.O.</translation>
    </message>
    <message>
        <source>Situação B.O.</source>
        <translation>Situación I.O.</translation>
    </message>
    <message>
        <source>Nenhuma caixa devolvida.</source>
        <translation>Ninguna caja devuelta.</translation>
    </message>
    <message>
        <source>Caixas em estoque</source>
        <translation>Cajas en stock</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Bloq.</source>
        <translation>Bloq.</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Nenhuma caixa em estoque.</source>
        <translation>Ninguna caja en stock.</translation>
    </message>
    <message>
        <source>Recolhimento de Produto</source>
        <translation>Retiro de producto</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <source>Emissão: %1</source>
        <translation>Emisión: %1</translation>
    </message>
    <message>
        <source>Pag.: %1</source>
        <translation>Pág.: %1</translation>
    </message>
</context>
<context>
    <name>quality::recall::RecallTrace</name>
    <message>
        <source>(a caixa não tem)</source>
        <translation>(la caja no tiene)</translation>
    </message>
    <message>
        <source>%1 (empresa %2, SIF %3, %4)</source>
        <translation>%1 (empresa %2, SIF %3, %4)</translation>
    </message>
    <message>
        <source>id %1</source>
        <translation>id %1</translation>
    </message>
    <message>
        <source>Lote %1</source>
        <translation>Lote %1</translation>
    </message>
    <message>
        <source>SIF %1, %2</source>
        <translation>SIF %1, %2</translation>
    </message>
    <message>
        <source>Mesmo código de rastreabilidade (empresa, SIF e data de abate)</source>
        <translation>Mismo código de trazabilidad (empresa, SIF y fecha de faena)</translation>
    </message>
    <message>
        <source>Mesmo lote de produção</source>
        <translation>Mismo lote de producción</translation>
    </message>
    <message>
        <source>Mesma ordem de produção</source>
        <translation>Misma orden de producción</translation>
    </message>
    <message>
        <source>Mesmo lote / rastreio de origem (matéria-prima recebida)</source>
        <translation>Mismo lote / rastreo de origen (materia prima recibida)</translation>
    </message>
    <message>
        <source>Mesma data de abate e SIF em todas as empresas permitidas</source>
        <translation>Misma fecha de faena y SIF en todas las empresas permitidas</translation>
    </message>
    <message>
        <source>(sem status)</source>
        <translation>(sin estado)</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_RecolhimentoProduto</name>
    <message>
        <source>%1 cx / %2 kg</source>
        <translation>%1 cj / %2 kg</translation>
    </message>
    <message>
        <source>Recolhimento de Produto</source>
        <translation>Retiro de producto</translation>
    </message>
    <message>
        <source>&amp;Rastrear</source>
        <translation>&amp;Rastrear</translation>
    </message>
    <message>
        <source>Rastrear as caixas da chave</source>
        <translation>Rastrear las cajas de la clave</translation>
    </message>
    <message>
        <source>Bloquear em &amp;Estoque</source>
        <translation>&amp;Bloquear en stock</translation>
    </message>
    <message>
        <source>Bloquear as caixas em estoque</source>
        <translation>Bloquear las cajas en stock</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório do recolhimento</source>
        <translation>Imprimir el informe del retiro</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Digite ou leia o código da caixa</source>
        <translation>Escriba o lea el código de la caja</translation>
    </message>
    <message>
        <source>  Chave do Recolhimento  </source>
        <translation>  Clave del retiro  </translation>
    </message>
    <message>
        <source>  Resumo  </source>
        <translation>  Resumen  </translation>
    </message>
    <message>
        <source>ATENÇÃO! O código &quot;%1&quot; não corresponde a nenhuma caixa. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El código &quot;%1&quot; no corresponde a ninguna caja. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O usuário não tem permissão na empresa %1 da caixa %2. O recolhimento não pode ser feito.</source>
        <translation>¡ATENCIÓN! El usuario no tiene permiso en la empresa %1 de la caja %2. No se puede hacer el retiro.</translation>
    </message>
    <message>
        <source>Empresa %1 - %2</source>
        <translation>Empresa %1 - %2</translation>
    </message>
    <message>
        <source>ATENÇÃO! Nenhuma outra caixa tem a mesma chave da caixa %1 (%2).</source>
        <translation>¡ATENCIÓN! Ninguna otra caja tiene la misma clave que la caja %1 (%2).</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>expedidas %1</source>
        <translation>despachadas %1</translation>
    </message>
    <message>
        <source>devolvidas %1</source>
        <translation>devueltas %1</translation>
    </message>
    <message>
        <source>Clientes: nenhum</source>
        <translation>Clientes: ninguno</translation>
    </message>
    <message>
        <source>Clientes: %1</source>
        <translation>Clientes: %1</translation>
    </message>
    <message>
        <source>Em estoque a bloquear: %1  |  %2</source>
        <translation>En stock por bloquear: %1  |  %2</translation>
    </message>
    <message>
        <source>ATENÇÃO! Nenhuma caixa em estoque a bloquear: todas já estão bloqueadas ou fora do estoque.</source>
        <translation>¡ATENCIÓN! Ninguna caja en stock por bloquear: todas ya están bloqueadas o fuera del stock.</translation>
    </message>
    <message>
        <source>Confirma o Bloqueio das %1 caixa(s) em estoque do recolhimento?</source>
        <translation>¿Confirma el bloqueo de las %1 caja(s) en stock del retiro?</translation>
    </message>
    <message>
        <source>Recolhimento a partir da caixa %1. %2: %3</source>
        <translation>Retiro a partir de la caja %1. %2: %3</translation>
    </message>
</context>
<context>
    <name>quality::recall::TraceColumns</name>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción producto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Palé</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <source>Documento Bloqueio</source>
        <translation>Documento bloqueo</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Data Nota</source>
        <translation>Fecha factura</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>I.O.</translation>
    </message>
    <message>
        <source>Situação B.O.</source>
        <translation>Situación I.O.</translation>
    </message>
    <message>
        <source>Data Movimento</source>
        <translation>Fecha movimiento</translation>
    </message>
    <message>
        <source>Usuário Movimento</source>
        <translation>Usuario movimiento</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha producción</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha faena</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>search::SearchCondition</name>
    <message>
        <source>Iniciado</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>ATENÇÃO! &quot;%1&quot; não é uma data válida para a coluna %2. Informe a data como dd/mm/aaaa (e a hora como hh:mm:ss, se quiser). Por favor verifique.</source>
        <translation>¡ATENCIÓN! &quot;%1&quot; no es una fecha válida para la columna %2. Informe la fecha como dd/mm/aaaa (y la hora como hh:mm:ss, si lo desea). Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! &quot;%1&quot; não é um número válido para a coluna %2. Informe o número como a lista o mostra, com vírgula decimal (1.234,5). Por favor verifique.</source>
        <translation>¡ATENCIÓN! &quot;%1&quot; no es un número válido para la columna %2. Informe el número como la lista lo muestra, con coma decimal (1.234,5). Por favor, verifique.</translation>
    </message>
</context>
<context>
    <name>search::SharedSearch</name>
    <message>
        <source>O diálogo de pesquisa ainda não foi criado.</source>
        <translation>El diálogo de búsqueda aún no fue creado.</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>A coluna de resultado %1 não existe no comando de pesquisa.</source>
        <translation>La columna de resultado %1 no existe en el comando de búsqueda.</translation>
    </message>
</context>
</TS>
