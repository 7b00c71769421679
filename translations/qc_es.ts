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
    <name>db::Database</name>
    <message>
        <source>Tipo de banco de dados desconhecido no identificador de conexão: %1.</source>
        <translation>Tipo de base de datos desconocido en el identificador de conexión: %1.</translation>
    </message>
    <message>
        <source>O banco de dados &quot;%1&quot; não está conectado.</source>
        <translation>La base de datos &quot;%1&quot; no está conectada.</translation>
    </message>
</context>
<context>
    <name>db::Error</name>
    <message>
        <source>A operação foi cancelada. Nenhum dado foi gravado.</source>
        <translation>La operación fue cancelada. No se grabó ningún dato.</translation>
    </message>
</context>
<context>
    <name>db::PgConnection</name>
    <message>
        <source>A conexão com o banco de dados foi perdida. Feche a tela e entre novamente no sistema.</source>
        <translation>Se perdió la conexión con la base de datos. Cierre la pantalla y vuelva a ingresar al sistema.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi encerrada pelo servidor (desligamento ou intervenção do administrador). Feche a tela e entre novamente no sistema.</source>
        <translation>El servidor cerró la conexión con la base de datos (apagado o intervención del administrador). Cierre la pantalla y vuelva a ingresar al sistema.</translation>
    </message>
    <message>
        <source>Conexão PostgreSQL inválida: o identificador recebido é nulo.</source>
        <translation>Conexión PostgreSQL no válida: el identificador recibido es nulo.</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <source>O parâmetro :%1 do comando não recebeu valor.</source>
        <translation>El parámetro :%1 del comando no recibió valor.</translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
    </message>
    <message>
        <source>Não há registro corrente.</source>
        <translation>No hay registro actual.</translation>
    </message>
    <message>
        <source>Registro %1 fora do resultado.</source>
        <translation>Registro %1 fuera del resultado.</translation>
    </message>
</context>
<context>
    <name>db::SqliteConnection</name>
    <message>
        <source>Conexão SQLite inválida: o identificador recebido é nulo.</source>
        <translation>Conexión SQLite no válida: el identificador recibido es nulo.</translation>
    </message>
    <message>
        <source>Comando SQL vazio.</source>
        <translation>Comando SQL vacío.</translation>
    </message>
</context>
<context>
    <name>inquiry::HistoryCards</name>
    <message>
        <source>Almoxarifado: </source>
        <translation>Almacén: </translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>O.P.: </source>
        <translation>O.P.: </translation>
    </message>
    <message>
        <source>Linha de Produção: </source>
        <translation>Línea de producción: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>Família: </source>
        <translation>Familia: </translation>
    </message>
    <message>
        <source>Categoria: </source>
        <translation>Categoría: </translation>
    </message>
    <message>
        <source>Nota Fiscal: </source>
        <translation>Factura: </translation>
    </message>
    <message>
        <source> - Série: </source>
        <translation> - Serie: </translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation>Motivo: </translation>
    </message>
    <message>
        <source>OP: </source>
        <translation>OP: </translation>
    </message>
    <message>
        <source>B.O.: </source>
        <translation>B.O.: </translation>
    </message>
    <message>
        <source>Cliente: </source>
        <translation>Cliente: </translation>
    </message>
    <message>
        <source>Recepção Nro.: </source>
        <translation>Recepción Nro.: </translation>
    </message>
    <message>
        <source>Fornecedor: </source>
        <translation>Proveedor: </translation>
    </message>
    <message>
        <source>Setor Responsável: </source>
        <translation>Sector responsable: </translation>
    </message>
    <message>
        <source>Motivo Bloqueio: </source>
        <translation>Motivo de bloqueo: </translation>
    </message>
    <message>
        <source>Motivo Desbloqueio: </source>
        <translation>Motivo de desbloqueo: </translation>
    </message>
    <message>
        <source>Recepção Nro: </source>
        <translation>Recepción Nro: </translation>
    </message>
    <message>
        <source> Série: </source>
        <translation> Serie: </translation>
    </message>
    <message>
        <source>Data Cancelamento: </source>
        <translation>Fecha de cancelación: </translation>
    </message>
    <message>
        <source>Pedido Nro: </source>
        <translation>Pedido Nro: </translation>
    </message>
    <message>
        <source>Nro Requisição: </source>
        <translation>Nro requisición: </translation>
    </message>
    <message>
        <source>Nro Inventário: </source>
        <translation>Nro inventario: </translation>
    </message>
    <message>
        <source>Data Movimentação: </source>
        <translation>Fecha de movimiento: </translation>
    </message>
    <message>
        <source>Motivo - </source>
        <translation>Motivo - </translation>
    </message>
</context>
<context>
    <name>inquiry::TF_ConsultaEtiqueta</name>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha producción</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Palé</translation>
    </message>
    <message>
        <source>Situação Pallet</source>
        <translation>Situación palé</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden producción</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Habilitación</translation>
    </message>
    <message>
        <source>Consulta Etiqueta</source>
        <translation>Consulta de etiqueta</translation>
    </message>
    <message>
        <source>&lt;F10&gt; &amp;Sair</source>
        <translation>&lt;F10&gt; &amp;Salir</translation>
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Localizar</source>
        <translation>&lt;F9&gt; &amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza Etiqueta</source>
        <translation>Buscar etiqueta</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Detalhes Etiqueta</source>
        <translation>Detalles de etiqueta</translation>
    </message>
    <message>
        <source>Re&amp;colhimento</source>
        <translation>Re&amp;tiro</translation>
    </message>
    <message>
        <source>Recolhimento de Produto</source>
        <translation>Retiro de producto</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Informar Manualmente</source>
        <translation>Ingresar manualmente</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Código de barra inválido !</source>
        <translation>¡Código de barras no válido!</translation>
    </message>
    <message>
        <source>Caixa não localizada !</source>
        <translation>¡Caja no encontrada!</translation>
    </message>
    <message>
        <source>Etiqueta sem Histórico de Endereçamento!</source>
        <translation>¡Etiqueta sin historial de ubicación!</translation>
    </message>
</context>
<context>
    <name>inquiry::TF_ConsultaEtiquetaDetalhe</name>
    <message>
        <source>Detalhes Rastreabilidade</source>
        <translation>Detalles de trazabilidad</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha faena</translation>
    </message>
    <message>
        <source>Lote/Recepção</source>
        <translation>Lote/Recepción</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Etiqueta informada não possui detalhes!</source>
        <translation>¡La etiqueta indicada no tiene detalles!</translation>
    </message>
</context>
<context>
    <name>inquiry::TF_ConsultaEtiquetaEnderecamento</name>
    <message>
        <source>Movimentação de Endereçamento</source>
        <translation>Movimientos de ubicación</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Fecha de entrada</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Fecha de salida</translation>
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
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>inquiry::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>plugin::Exports</name>
    <message>
        <source>O módulo não pôde ser iniciado: %1</source>
        <translation>No se pudo iniciar el módulo: %1</translation>
    </message>
    <message>
        <source>DBSync recebeu um identificador de conexão nulo.</source>
        <translation>DBSync recibió un identificador de conexión nulo.</translation>
    </message>
</context>
<context>
    <name>quality::BlockExecution</name>
    <message>
        <source>Gravando o bloqueio ou desbloqueio...</source>
        <translation>Grabando el bloqueo o desbloqueo...</translation>
    </message>
    <message>
        <source>%1 e mais %2</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>ATENÇÃO! %1 etiqueta(s) já havia(m) sido bloqueada(s) por outro usuário e não foi(ram) bloqueada(s) novamente: %2.</source>
        <translation>¡ATENCIÓN! %1 etiqueta(s) ya había(n) sido bloqueada(s) por otro usuario y no se bloqueó(aron) de nuevo: %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! %1 etiqueta(s) já havia(m) sido desbloqueada(s) ou alterada(s) por outro usuário e não foi(ram) desbloqueada(s): %2.</source>
        <translation>¡ATENCIÓN! %1 etiqueta(s) ya había(n) sido desbloqueada(s) o modificada(s) por otro usuario y no se desbloqueó(aron): %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O(s) documento(s) %1 já havia(m) sido desbloqueado(s) por outro usuário e não foi(ram) alterado(s).</source>
        <translation>¡ATENCIÓN! El/los documento(s) %1 ya había(n) sido desbloqueado(s) por otro usuario y no se modificó(aron).</translation>
    </message>
    <message>
        <source>ATENÇÃO! %1 etiqueta(s) já havia(m) sido bloqueada(s), expedida(s) ou cancelada(s) por outro usuário e não foi(ram) bloqueada(s): %2.</source>
        <translation>¡ATENCIÓN! %1 etiqueta(s) ya había(n) sido bloqueada(s), despachada(s) o anulada(s) por otro usuario y no fue(ron) bloqueada(s): %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! %1 etiqueta(s) de empresa não permitida ao usuário não foi(ram) alterada(s): %2.</source>
        <translation>¡ATENCIÓN! %1 etiqueta(s) de una empresa no permitida al usuario no fue(ron) modificada(s): %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O(s) documento(s) %1 é(são) de empresa não permitida ao usuário, ou bloqueia(m) etiquetas dela, e não foi(ram) alterado(s).</source>
        <translation>¡ATENCIÓN! El/los documento(s) %1 es/son de una empresa no permitida al usuario, o bloquea(n) etiquetas de ella, y no fue(ron) modificado(s).</translation>
    </message>
    <message>
        <source>A empresa %1 não é permitida ao usuário. Nada foi gravado.</source>
        <translation>La empresa %1 no está permitida al usuario. No se grabó nada.</translation>
    </message>
</context>
<context>
    <name>quality::CodeFields</name>
    <message>
        <source>ATENÇÃO! %1 não localizada.Por favor verifique.</source>
        <translation>¡ATENCIÓN! %2 no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Falha na pesquisa do Campo (%1).</source>
        <translation>Falla en la búsqueda del campo (%2).</translation>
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
        <translation>Desc. sector</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Descrição Motivo</source>
        <translation>Desc. motivo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Quantidade Etiquetas</source>
        <translation>Cant. etiquetas</translation>
    </message>
    <message>
        <source>Peso Etiquetas</source>
        <translation>Peso de etiquetas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Localizando documentos bloqueados...</source>
        <translation>Buscando documentos bloqueados...</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>Fecha de bloqueo</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Sector responsable</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Motivo de bloqueo</translation>
    </message>
</context>
<context>
    <name>quality::FormParts</name>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Quantidade Etiquetas Selecionadas</source>
        <translation>Cantidad de etiquetas seleccionadas</translation>
    </message>
    <message>
        <source>Peso Selecionado</source>
        <translation>Peso seleccionado</translation>
    </message>
    <message>
        <source>Detalhes do Bloqueio</source>
        <translation>Detalles del bloqueo</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancelar</translation>
    </message>
</context>
<context>
    <name>quality::LabelColumns</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción del producto</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Orden de recepción</translation>
    </message>
    <message>
        <source>ID Rastreio</source>
        <translation>ID de rastreo</translation>
    </message>
    <message>
        <source>Lote Origem</source>
        <translation>Lote de origen</translation>
    </message>
    <message>
        <source>Documento Origem</source>
        <translation>Documento de origen</translation>
    </message>
    <message>
        <source>SIF Origem</source>
        <translation>SIF de origen</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Palé</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden de producción</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden de venta</translation>
    </message>
    <message>
        <source>Mercado Destino</source>
        <translation>Mercado de destino</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha de producción</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>Fecha de bloqueo</translation>
    </message>
    <message>
        <source>Usuário Bloqueio</source>
        <translation>Usuario del bloqueo</translation>
    </message>
    <message>
        <source>Setor Bloqueio</source>
        <translation>Sector del bloqueo</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Motivo de bloqueo</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>Inf. ocurr.</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de producción</translation>
    </message>
</context>
<context>
    <name>quality::LabelsTab</name>
    <message>
        <source>Almoxarifado inválido ou não cadastrado no Sistema!</source>
        <translation>¡Almacén inválido o no registrado en el sistema!</translation>
    </message>
    <message>
        <source>A empresa deve ser informada para realizar esta pesquisa.</source>
        <translation>Debe informar la empresa para realizar esta búsqueda.</translation>
    </message>
    <message>
        <source>Linha de produção inválida ou não cadastrada no Sistema!</source>
        <translation>¡Línea de producción inválida o no registrada en el sistema!</translation>
    </message>
    <message>
        <source>Ordem de produção inválida ou não cadastrada no Sistema!</source>
        <translation>¡Orden de producción inválida o no registrada en el sistema!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Etiqueta não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Etiqueta no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Mostar Menos</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Mostar Mais</source>
        <translation>Mostrar más</translation>
    </message>
    <message>
        <source>Ocultar Rastreio Origem</source>
        <translation>Ocultar rastreo de origen</translation>
    </message>
    <message>
        <source>Mostrar Rastreio Origem</source>
        <translation>Mostrar rastreo de origen</translation>
    </message>
    <message>
        <source>Localizando etiquetas...</source>
        <translation>Buscando etiquetas...</translation>
    </message>
    <message>
        <source>Recolhimento de Produto</source>
        <translation>Retiro de producto</translation>
    </message>
    <message>
        <source>Não é permitido selecionar etiquetas Bloqueadas e Desbloqueadas ao mesmo tempo! Por favor, refaça a seleção!</source>
        <translation>¡No se permite seleccionar etiquetas bloqueadas y desbloqueadas al mismo tiempo! ¡Por favor, rehaga la selección!</translation>
    </message>
    <message>
        <source>Para utilizar o botão &quot;Bloquear&quot; é necessário selecionar registros desbloqueados! Por favor, refaça a seleção!</source>
        <translation>¡Para usar el botón &quot;Bloquear&quot; es necesario seleccionar registros desbloqueados! ¡Por favor, rehaga la selección!</translation>
    </message>
    <message>
        <source>Para utilizar o botão &quot;Desbloquear&quot; é necessário selecionar registros bloqueados! Por favor, refaça a seleção!</source>
        <translation>¡Para usar el botón &quot;Desbloquear&quot; es necesario seleccionar registros bloqueados! ¡Por favor, rehaga la selección!</translation>
    </message>
    <message>
        <source>Para desbloquear etiquetas que possuem Número de Documento, utilize a aba Documentos Bloqueados! Por favor, refaça a seleção!</source>
        <translation>¡Para desbloquear etiquetas que tienen número de documento, use la pestaña Documentos bloqueados! ¡Por favor, rehaga la selección!</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Desbloqueados</source>
        <translation>Desbloqueados</translation>
    </message>
    <message>
        <source>Bloqueados</source>
        <translation>Bloqueados</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Etiquetas Ativas</source>
        <translation>Etiquetas activas</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de producción</translation>
    </message>
    <message>
        <source>Listar somente produtos sem linha de produção</source>
        <translation>Listar solo productos sin línea de producción</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de producción</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>Fecha de bloqueo</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha de producción</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Palé</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Orden de venta</translation>
    </message>
    <message>
        <source>Mercado Destino</source>
        <translation>Mercado de destino</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>Inf. ocurr.</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Orden de recepción</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>ID Rastreio Origem</source>
        <translation>ID de rastreo de origen</translation>
    </message>
    <message>
        <source>SIF Origem</source>
        <translation>SIF de origen</translation>
    </message>
    <message>
        <source>Lote Origem</source>
        <translation>Lote de origen</translation>
    </message>
    <message>
        <source>Detalhes do Bloqueio</source>
        <translation>Detalles del bloqueo</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Quantidade Selecionada</source>
        <translation>Cantidad seleccionada</translation>
    </message>
    <message>
        <source>Peso Selecionado</source>
        <translation>Peso seleccionado</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Almoxarifado!</source>
        <translation>¡Atención! ¡Informe el campo Almacén!</translation>
    </message>
    <message>
        <source>Atenção! O Rastreio Origem &quot;%1&quot; não pertence a Ordem de Recebimento &quot;%2&quot;!</source>
        <translation>¡Atención! ¡El rastreo de origen &quot;%1&quot; no pertenece a la orden de recepción &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Atenção! O Documento Origem &quot;%1&quot; não pertence a Ordem de Recebimento &quot;%2&quot;!</source>
        <translation>¡Atención! ¡El documento de origen &quot;%1&quot; no pertenece a la orden de recepción &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Atenção! O Lote Origem &quot;%1&quot; não pertence a Ordem de Recebimento &quot;%2&quot;!</source>
        <translation>¡Atención! ¡El lote de origen &quot;%1&quot; no pertenece a la orden de recepción &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Atenção! O SIF Origem &quot;%1&quot; não pertence a Ordem de Recebimento &quot;%2&quot;!</source>
        <translation>¡Atención! ¡El SIF de origen &quot;%1&quot; no pertenece a la orden de recepción &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi utilizado nenhum filtro de consulta, isto poderá deixar a consulta lenta. Deseja prosseguir?</source>
        <translation>¡ATENCIÓN! No se usó ningún filtro de consulta; esto puede hacer lenta la consulta. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>quality::ListFilters</name>
    <message>
        <source>ATENÇÃO! É necessário informar a %1 Inicial. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la %1 inicial. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a %1 Final. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la %1 final. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A %1 Final deverá ser maior ou igual a %1 Inicial. Por favor verifique.</source>
        <translation>¡ATENCIÓN! La %1 final debe ser mayor o igual a la %1 inicial. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Data Bloqueio</source>
        <translation>fecha de bloqueo</translation>
    </message>
    <message>
        <source>Atenção! Favor informar o documento para a opção &quot;%1&quot;.</source>
        <translation>¡Atención! Informe el documento para la opción &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>quality::ReleaseDetailForm</name>
    <message>
        <source>Detalhes Bloqueio</source>
        <translation>Detalles del bloqueo</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Desbloquear</source>
        <translation>&amp;Desbloquear</translation>
    </message>
    <message>
        <source>  Bloqueio  </source>
        <translation>  Bloqueo  </translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Sector responsable</translation>
    </message>
    <message>
        <source>Motivo Desbloqueio</source>
        <translation>Motivo de desbloqueo</translation>
    </message>
    <message>
        <source>Parecer</source>
        <translation>Dictamen</translation>
    </message>
    <message>
        <source>É necessário informar o campo &quot;%1&quot;.</source>
        <translation>Es necesario informar el campo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Para realizar o Desbloqueio, é necessário informar o Parecer com valor maior que 10 caracteres!.</source>
        <translation>¡Para realizar el desbloqueo, es necesario informar un dictamen de más de 10 caracteres!.</translation>
    </message>
    <message>
        <source>Falha ao gravar dados do Bloqueio!</source>
        <translation>¡Falla al grabar los datos del bloqueo!</translation>
    </message>
    <message>
        <source>Desbloqueando os produtos...</source>
        <translation>Desbloqueando los productos...</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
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
        <translation>Desc. sector</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Descrição Motivo</source>
        <translation>Desc. motivo</translation>
    </message>
    <message>
        <source>Boletim Ocorrência</source>
        <translation>Inf. ocurrencia</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Quantidade Etiquetas</source>
        <translation>Cant. etiquetas</translation>
    </message>
    <message>
        <source>Peso Etiquetas</source>
        <translation>Peso de etiquetas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Nota Devolução</source>
        <translation>Factura de devolución</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Localizando devoluções bloqueadas...</source>
        <translation>Buscando devoluciones bloqueadas...</translation>
    </message>
    <message>
        <source>Boletim de Ocorrência inválido ou não cadastrado.</source>
        <translation>Informe de ocurrencia inválido o no registrado.</translation>
    </message>
    <message>
        <source>Boletim de Ocorrência %1 não pertence ao Pedido %2.</source>
        <translation>El informe de ocurrencia %1 no pertenece al pedido %2.</translation>
    </message>
    <message>
        <source>Boletim de Ocorrência %1 não é do tipo de Devolução Física.</source>
        <translation>El informe de ocurrencia %1 no es de tipo devolución física.</translation>
    </message>
    <message>
        <source>Pedido inválido ou não cadastrado.</source>
        <translation>Pedido inválido o no registrado.</translation>
    </message>
    <message>
        <source>Pedido %1 não pertence a um Boletim de Ocorrência.</source>
        <translation>El pedido %1 no pertenece a ningún informe de ocurrencia.</translation>
    </message>
    <message>
        <source>Pedido %1 não pertence ao Boletim de Ocorrência %2.</source>
        <translation>El pedido %1 no pertenece al informe de ocurrencia %2.</translation>
    </message>
    <message>
        <source>Data Emissão %1</source>
        <translation>Fecha de emisión %1</translation>
    </message>
    <message>
        <source>Pendente de Análise</source>
        <translation>Pendiente de análisis</translation>
    </message>
    <message>
        <source>Analisado</source>
        <translation>Analizado</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>Inf. ocurr.</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>quality::SectorReasonFields</name>
    <message>
        <source>Setor Responsável inválido ou não cadastrado.</source>
        <translation>Sector responsable inválido o no registrado.</translation>
    </message>
    <message>
        <source>Setor Responsável %1 inativo no sistema.</source>
        <translation>Sector responsable %1 inactivo en el sistema.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio inválido ou não cadastrado.</source>
        <translation>Motivo de bloqueo inválido o no registrado.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio %1 inativo no sistema.</source>
        <translation>Motivo de bloqueo %1 inactivo en el sistema.</translation>
    </message>
    <message>
        <source>Motivo Desbloqueio inválido ou não cadastrado.</source>
        <translation>Motivo de desbloqueo inválido o no registrado.</translation>
    </message>
    <message>
        <source>Motivo Desbloqueio %1 inativo no sistema.</source>
        <translation>Motivo de desbloqueo %1 inactivo en el sistema.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio %1 não é do tipo de Bloqueio.</source>
        <translation>Motivo de bloqueo %1 no es del tipo bloqueo.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio %1 não é do tipo de Desbloqueio.</source>
        <translation>Motivo de bloqueo %1 no es del tipo desbloqueo.</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducao</name>
    <message>
        <source>ATENÇÃO! É necessário selecionar as Etiquetas para realizar esta operação!</source>
        <translation>¡ATENCIÓN! ¡Es necesario seleccionar las etiquetas para realizar esta operación!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário selecionar somente Produto(s) com Status (Produzida | Devolvida | Recepcionada) para realizar esta operação. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario seleccionar solo producto(s) con estado (Produzida | Devolvida | Recepcionada) para realizar esta operación. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Confirma o Bloqueio dos Produtos selecionados?</source>
        <translation>¿Confirma el bloqueo de los productos seleccionados?</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário selecionar somente Produto(s) com Status (Produzida | Devolvida | Recepcionada) para realizar esta operação.</source>
        <translation>¡ATENCIÓN! Es necesario seleccionar solo producto(s) con estado (Produzida | Devolvida | Recepcionada) para realizar esta operación.</translation>
    </message>
    <message>
        <source>Confirma o Desbloqueio do(s) Produto(s) selecionado(s)?</source>
        <translation>¿Confirma el desbloqueo de lo(s) producto(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Confirma o Desbloqueio do(s) Documento(s) selecionado(s)?</source>
        <translation>¿Confirma el desbloqueo de lo(s) documento(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Controle de Qualidade</source>
        <translation>Control de calidad</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Documentos Bloqueados</source>
        <translation>Documentos bloqueados</translation>
    </message>
    <message>
        <source>Devoluções</source>
        <translation>Devoluciones</translation>
    </message>
    <message>
        <source>Ativar Filtros Dinâmicos</source>
        <translation>Activar filtros dinámicos</translation>
    </message>
    <message>
        <source>Empresa não Encontrada!</source>
        <translation>¡Empresa no encontrada!</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <source>Localizar </source>
        <translation>Buscar </translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>Bloquear Registros Selecionados</source>
        <translation>Bloquear registros seleccionados</translation>
    </message>
    <message>
        <source>&amp;Desbloquear</source>
        <translation>&amp;Desbloquear</translation>
    </message>
    <message>
        <source>Desbloquear Registros Selecionados</source>
        <translation>Desbloquear registros seleccionados</translation>
    </message>
    <message>
        <source>&amp;Consulta Etiqueta</source>
        <translation>&amp;Consulta de etiqueta</translation>
    </message>
    <message>
        <source>Consulta Etiqueta Selecionada</source>
        <translation>Consultar la etiqueta seleccionada</translation>
    </message>
    <message>
        <source>&amp;Painel de Bloqueios</source>
        <translation>&amp;Panel de bloqueos</translation>
    </message>
    <message>
        <source>Painel de Bloqueios</source>
        <translation>Panel de bloqueos</translation>
    </message>
    <message>
        <source>&amp;Limpar Filtros</source>
        <translation>&amp;Limpiar filtros</translation>
    </message>
    <message>
        <source>Limpar Filtros da Tela</source>
        <translation>Limpiar los filtros de la pantalla</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Rec&amp;olhimentos</source>
        <translation>Retir&amp;os</translation>
    </message>
    <message>
        <source>Recolhimentos gravados</source>
        <translation>Retiros grabados</translation>
    </message>
    <message>
        <source>com assinatura eletrônica</source>
        <translation>con firma electrónica</translation>
    </message>
    <message>
        <source>por usuário diferente de quem bloqueou</source>
        <translation>por un usuario distinto de quien bloqueó</translation>
    </message>
    <message>
        <source>Desbloqueio: %1</source>
        <translation>Liberación: %1</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducaoDetalhe</name>
    <message>
        <source>Bloquear Produção</source>
        <translation>Bloquear producción</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Sector responsable</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Motivo de bloqueo</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Desbloquear Produção</source>
        <translation>Desbloquear producción</translation>
    </message>
    <message>
        <source>Des&amp;bloquear</source>
        <translation>Des&amp;bloquear</translation>
    </message>
    <message>
        <source>Motivo Desbloqueio</source>
        <translation>Motivo de desbloqueo</translation>
    </message>
    <message>
        <source>Parecer</source>
        <translation>Dictamen</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário informar um Setor Responsável Válido. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario informar un sector responsable válido. Por favor, verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário informar um Motivo Válido. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario informar un motivo válido. Por favor, verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário informar o campo &quot;Número Documento&quot;.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario informar el campo &quot;Número de documento&quot;.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer!.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! ¡Para realizar el desbloqueo, es necesario informar el dictamen!.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Para realizar o Desbloqueio, é necessário informar o Parecer com valor maior que 10 caracteres!.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! ¡Para realizar el desbloqueo, es necesario informar un dictamen de más de 10 caracteres!.</translation>
    </message>
    <message>
        <source>Falha ao Desbloquear os Produtos da Produção!</source>
        <translation>¡Falla al desbloquear los productos de la producción!</translation>
    </message>
    <message>
        <source>Falha ao Bloquear os Produtos da Produção!</source>
        <translation>¡Falla al bloquear los productos de la producción!</translation>
    </message>
    <message>
        <source>Desbloqueando os produtos...</source>
        <translation>Desbloqueando los productos...</translation>
    </message>
    <message>
        <source>Bloqueando os produtos...</source>
        <translation>Bloqueando los productos...</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducaoDetalheDevolucao</name>
    <message>
        <source>ATENÇÃO! </source>
        <translation>¡ATENCIÓN! </translation>
    </message>
    <message>
        <source>É necessário informar o campo Parecer para o Desbloqueio!.</source>
        <translation>¡Es necesario informar el campo Dictamen para el desbloqueo!.</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Sector responsable</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>  Situação  </source>
        <translation>  Situación  </translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source> Devolução  </source>
        <translation> Devolución  </translation>
    </message>
    <message>
        <source>Boletim Ocorrência</source>
        <translation>Informe de ocurrencia</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Nota Devolução</source>
        <translation>Factura de devolución</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário selecionar as Etiquetas para realizar esta operação!</source>
        <translation>¡ATENCIÓN! ¡Es necesario seleccionar las etiquetas para realizar esta operación!</translation>
    </message>
    <message>
        <source>Confirma o Desbloqueio da(s) Etiqueta(s) selecionada(s)?</source>
        <translation>¿Confirma el desbloqueo de la(s) etiqueta(s) seleccionada(s)?</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducaoDetalheDocumento</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! </source>
        <translation>¡OPERACIÓN NO PERMITIDA! </translation>
    </message>
    <message>
        <source>Para realizar o Desbloqueio, é necessário informar o Parecer!.</source>
        <translation>¡Para realizar el desbloqueo, es necesario informar el dictamen!.</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Sector responsable</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>quality::TF_BloqueioProducaoDetalheEtiqueta</name>
    <message>
        <source>Detalhes Bloqueio</source>
        <translation>Detalles del bloqueo</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Sector responsable</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Motivo de bloqueo</translation>
    </message>
    <message>
        <source>Número Documento</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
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
    <name>quality::TabHost</name>
    <message>
        <source>Atenção! Informe o campo Empresa!</source>
        <translation>¡Atención! ¡Informe el campo Empresa!</translation>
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
    <name>quality::recall::CaseExport</name>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Código producto</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Local ou Cliente</source>
        <translation>Lugar o cliente</translation>
    </message>
    <message>
        <source>Endereço do Cliente</source>
        <translation>Dirección del cliente</translation>
    </message>
    <message>
        <source>Data Expedição</source>
        <translation>Fecha despacho</translation>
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
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>cx</source>
        <translation>cj</translation>
    </message>
</context>
<context>
    <name>quality::recall::MassBalance</name>
    <message>
        <source>Em estoque</source>
        <translation>En stock</translation>
    </message>
    <message>
        <source>Em estoque bloqueadas</source>
        <translation>En stock bloqueadas</translation>
    </message>
    <message>
        <source>Expedidas</source>
        <translation>Despachadas</translation>
    </message>
    <message>
        <source>Devolvidas</source>
        <translation>Devueltas</translation>
    </message>
    <message>
        <source>Consumidas</source>
        <translation>Consumidas</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <source>Estornadas</source>
        <translation>Anuladas</translation>
    </message>
    <message>
        <source>Sem destino registrado</source>
        <translation>Sin destino registrado</translation>
    </message>
    <message>
        <source>Produzidas</source>
        <translation>Producidas</translation>
    </message>
    <message>
        <source>Contabilizadas</source>
        <translation>Contabilizadas</translation>
    </message>
    <message>
        <source>Contabilizadas: %1 das caixas e %2 do peso.</source>
        <translation>Contabilizadas: %1 de las cajas y %2 del peso.</translation>
    </message>
    <message>
        <source>%1 caixa(s) sem peso: o percentual do peso é sobre as caixas pesadas.</source>
        <translation>%1 caja(s) sin peso: el porcentaje del peso es sobre las cajas pesadas.</translation>
    </message>
    <message>
        <source>Balanço de massa</source>
        <translation>Balance de masa</translation>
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
        <source>% Caixas</source>
        <translation>% Cajas</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>% Peso</source>
        <translation>% Peso</translation>
    </message>
    <message>
        <source>Sem peso</source>
        <translation>Sin peso</translation>
    </message>
    <message>
        <source>Nenhuma caixa.</source>
        <translation>Ninguna caja.</translation>
    </message>
    <message>
        <source>Caixas sem destino registrado</source>
        <translation>Cajas sin destino registrado</translation>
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
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha producción</translation>
    </message>
    <message>
        <source>Todas as caixas têm destino registrado.</source>
        <translation>Todas las cajas tienen destino registrado.</translation>
    </message>
    <message>
        <source>sem peso</source>
        <translation>sin peso</translation>
    </message>
</context>
<context>
    <name>quality::recall::RecallCase</name>
    <message>
        <source>ATENÇÃO! Informe o motivo do recolhimento. O recolhimento não foi gravado.</source>
        <translation>¡ATENCIÓN! Informe el motivo del retiro. El retiro no fue grabado.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O usuário não tem permissão na empresa %1. O recolhimento não foi gravado.</source>
        <translation>¡ATENCIÓN! El usuario no tiene permiso en la empresa %1. El retiro no fue grabado.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Nenhuma caixa tem mais a chave do recolhimento. O recolhimento não foi gravado.</source>
        <translation>¡ATENCIÓN! Ninguna caja tiene ya la clave del retiro. El retiro no fue grabado.</translation>
    </message>
</context>
<context>
    <name>quality::recall::RecallReport</name>
    <message>
        <source>Pallet</source>
        <translation>Palé</translation>
    </message>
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
        <source>Total: %1 caixa(s), %2 kg</source>
        <translation>Total: %1 caja(s), %2 kg</translation>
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
</context>
<context>
    <name>quality::recall::RecallTrace</name>
    <message>
        <source>(a caixa não tem)</source>
        <translation>(la caja no tiene)</translation>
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
        <source>Mesmo código de rastreabilidade impresso na caixa</source>
        <translation>Mismo código de trazabilidad impreso en la caja</translation>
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
        <source>Mesmo lote de origem (lote e documento da matéria-prima recebida)</source>
        <translation>Mismo lote de origen (lote y documento de la materia prima recibida)</translation>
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
    <name>quality::recall::TF_BalancoMassa</name>
    <message>
        <source>Balanço de Massa</source>
        <translation>Balance de Masa</translation>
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
        <source>% Caixas</source>
        <translation>% Cajas</translation>
    </message>
    <message>
        <source>% Peso</source>
        <translation>% Peso</translation>
    </message>
    <message>
        <source>Sem peso</source>
        <translation>Sin peso</translation>
    </message>
    <message>
        <source>Caixas sem destino registrado</source>
        <translation>Cajas sin destino registrado</translation>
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
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha producción</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_RecolhimentoProduto</name>
    <message>
        <source>Recolhimento_%1_%2_%3.pdf</source>
        <translation>Retiro_%1_%2_%3.pdf</translation>
    </message>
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
        <source>Será gravado um documento de bloqueio por empresa: empresas %1.</source>
        <translation>Se grabará un documento de bloqueo por empresa: empresas %1.</translation>
    </message>
    <message>
        <source>empresa %1: documento %2 (%3 caixa(s))</source>
        <translation>empresa %1: documento %2 (%3 caja(s))</translation>
    </message>
    <message>
        <source>Documentos de bloqueio gravados: %1</source>
        <translation>Documentos de bloqueo grabados: %1</translation>
    </message>
    <message>
        <source>Recolhimento a partir da caixa %1. %2: %3</source>
        <translation>Retiro a partir de la caja %1. %2: %3</translation>
    </message>
    <message>
        <source>Sal&amp;var Recolhimento</source>
        <translation>Grabar Re&amp;tiro</translation>
    </message>
    <message>
        <source>Gravar o recolhimento com as caixas encontradas</source>
        <translation>Grabar el retiro con las cajas encontradas</translation>
    </message>
    <message>
        <source>Recolhimento %1 (%2) da empresa %3 gravado por %4 em %5: %6 caixa(s).</source>
        <translation>Retiro %1 (%2) de la empresa %3 grabado por %4 el %5: %6 caja(s).</translation>
    </message>
    <message>
        <source>&amp;Balanço de Massa</source>
        <translation>Balance de &amp;Masa</translation>
    </message>
    <message>
        <source>Onde está cada caixa da chave e quais não têm destino registrado</source>
        <translation>Dónde está cada caja de la clave y cuáles no tienen destino registrado</translation>
    </message>
    <message>
        <source>&amp;Lista de Caixas</source>
        <translation>&amp;Lista de Cajas</translation>
    </message>
    <message>
        <source>Gravar a lista das caixas com o destino de cada uma (planilha XLSX)</source>
        <translation>Grabar la lista de las cajas con el destino de cada una (planilla XLSX)</translation>
    </message>
    <message>
        <source>Lista de Caixas do Recolhimento</source>
        <translation>Lista de Cajas del Retiro</translation>
    </message>
    <message>
        <source>Excel XLSX (*.xlsx)</source>
        <translation>Excel XLSX (*.xlsx)</translation>
    </message>
    <message>
        <source>Lista de %1 caixa(s) gravada em %2.</source>
        <translation>Lista de %1 caja(s) grabada en %2.</translation>
    </message>
    <message>
        <source>Rec&amp;olhimentos</source>
        <translation>Retir&amp;os</translation>
    </message>
    <message>
        <source>Recolhimentos gravados</source>
        <translation>Retiros grabados</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_SalvarRecolhimento</name>
    <message>
        <source>Salvar Recolhimento</source>
        <translation>Grabar Retiro</translation>
    </message>
    <message>
        <source>  Tipo do Recolhimento  </source>
        <translation>  Tipo de Retiro  </translation>
    </message>
    <message>
        <source>&amp;Real</source>
        <translation>&amp;Real</translation>
    </message>
    <message>
        <source>S&amp;imulado (teste de rastreabilidade)</source>
        <translation>S&amp;imulado (prueba de trazabilidad)</translation>
    </message>
    <message>
        <source>&amp;Motivo</source>
        <translation>&amp;Motivo</translation>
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
    <name>quality::report::Pages</name>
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
    <name>search::ColumnTitles</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Nombre comercial</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha de programación</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de producción</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Número Câmara</source>
        <translation>Número de cámara</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha de apertura</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Recepción de producto</translation>
    </message>
    <message>
        <source>Data Recepção</source>
        <translation>Fecha de recepción</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Factura de entrada</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>ID Rastreio Origem</source>
        <translation>ID de rastreo de origen</translation>
    </message>
    <message>
        <source>ID Ordem Recebimento</source>
        <translation>ID de orden de recepción</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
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
<context>
    <name>shell::FixedWords</name>
    <message>
        <source>Produzida</source>
        <translation>Producida</translation>
    </message>
    <message>
        <source>Recepcionada</source>
        <translation>Recepcionada</translation>
    </message>
    <message>
        <source>Expedida</source>
        <translation>Expedida</translation>
    </message>
    <message>
        <source>Vendida</source>
        <translation>Vendida</translation>
    </message>
    <message>
        <source>Devolvida</source>
        <translation>Devuelta</translation>
    </message>
    <message>
        <source>Consumida Produção</source>
        <translation>Consumida en producción</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Requisitada</source>
        <translation>Requisada</translation>
    </message>
    <message>
        <source>Bloqueada</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <source>Desbloqueada</source>
        <translation>Desbloqueada</translation>
    </message>
    <message>
        <source>Estornada</source>
        <translation>Revertida</translation>
    </message>
    <message>
        <source>Excluída</source>
        <translation>Excluida</translation>
    </message>
    <message>
        <source>Quarto Desclassificado</source>
        <translation>Cuarto desclasificado</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pendente de análise</source>
        <translation>Pendiente de análisis</translation>
    </message>
    <message>
        <source>PENDENTE DE ANÁLISE</source>
        <translation>PENDIENTE DE ANÁLISIS</translation>
    </message>
    <message>
        <source>Analisado</source>
        <translation>Analizado</translation>
    </message>
    <message>
        <source>ANALISADO</source>
        <translation>ANALIZADO</translation>
    </message>
    <message>
        <source>Sem bloqueio</source>
        <translation>Sin bloqueo</translation>
    </message>
    <message>
        <source>Não liberado</source>
        <translation>No liberado</translation>
    </message>
    <message>
        <source>Liberado parcial</source>
        <translation>Liberado parcial</translation>
    </message>
    <message>
        <source>Liberado Integral</source>
        <translation>Liberado íntegro</translation>
    </message>
    <message>
        <source>INCOMPLETO</source>
        <translation>INCOMPLETO</translation>
    </message>
    <message>
        <source>ENCERRADO</source>
        <translation>CERRADO</translation>
    </message>
    <message>
        <source>COMPLETO</source>
        <translation>COMPLETO</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Estorno Produção</source>
        <translation>Reversión de producción</translation>
    </message>
    <message>
        <source>Excluída - Devolução Física</source>
        <translation>Excluida - Devolución física</translation>
    </message>
    <message>
        <source>Excluída - Recepção de Produtos</source>
        <translation>Excluida - Recepción de productos</translation>
    </message>
    <message>
        <source>Produção Bloqueada</source>
        <translation>Producción bloqueada</translation>
    </message>
    <message>
        <source>Produção Desbloqueada</source>
        <translation>Producción desbloqueada</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Recepção - NFe Cancelada</source>
        <translation>Recepción - NFe cancelada</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Expedición</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Cancelada em Inventário</source>
        <translation>Cancelada en inventario</translation>
    </message>
    <message>
        <source>Consumo em O.P.</source>
        <translation>Consumo en O.P.</translation>
    </message>
    <message>
        <source>Desclassificação Quartos</source>
        <translation>Desclasificación de cuartos</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Simulado</source>
        <translation>Simulado</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Encerrado</source>
        <translation>Cerrado</translation>
    </message>
</context>
<context>
    <name>shell::GridExport</name>
    <message>
        <source>Exportando dados do grid...</source>
        <translation>Exportando datos de la grilla...</translation>
    </message>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la grilla</translation>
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
        <translation>¡Extensión de archivo no admitida!</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum arquivo foi gravado.</source>
        <translation>Exportación cancelada. No se grabó ningún archivo.</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Exportación de la grilla terminada.</translation>
    </message>
</context>
<context>
    <name>shell::Module</name>
    <message>
        <source>O programa hospedeiro criou uma aplicação Qt sem interface gráfica; o módulo precisa de uma QApplication.</source>
        <translation>El programa anfitrión creó una aplicación Qt sin interfaz gráfica; el módulo necesita una QApplication.</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy distinta de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>shell::ReportOutput</name>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Guardar informe en PDF</translation>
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
        <translation>Clave no válida para la lista: %1</translation>
    </message>
    <message>
        <source>%1 não é um número inteiro.</source>
        <translation>%1 no es un número entero.</translation>
    </message>
    <message>
        <source>a data não é válida.</source>
        <translation>la fecha no es válida.</translation>
    </message>
    <message>
        <source>o texto está vazio.</source>
        <translation>el texto está vacío.</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato no válido!</translation>
    </message>
    <message>
        <source>Chave inválida para %1: &quot;%2&quot; não é um número.</source>
        <translation>Clave no válida para %1: &quot;%2&quot; no es un número.</translation>
    </message>
    <message>
        <source>Chave inválida para %1: &quot;%2&quot; não é uma data.</source>
        <translation>Clave no válida para %1: &quot;%2&quot; no es una fecha.</translation>
    </message>
    <message>
        <source>Preparando os registros selecionados...</source>
        <translation>Preparando los registros seleccionados...</translation>
    </message>
</context>
<context>
    <name>shell::StatementProgress</name>
    <message>
        <source>O banco de dados ainda está respondendo à operação anterior. Aguarde o fim dela e tente novamente.</source>
        <translation>La base de datos todavía está respondiendo a la operación anterior. Espere a que termine e intente de nuevo.</translation>
    </message>
    <message>
        <source>A operação já havia terminado quando o cancelamento chegou.</source>
        <translation>La operación ya había terminado cuando llegó la cancelación.</translation>
    </message>
</context>
<context>
    <name>shell::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******
%1

****** Mensagem Técnica ******
%2
</source>
        <translation>****** Mensaje mostrado ******
%1

****** Mensaje técnico ******
%2
</translation>
    </message>
</context>
<context>
    <name>shell::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>shell::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>toolkit::ProgressWindow</name>
    <message>
        <source>Tempo decorrido: %1 s</source>
        <translation>Tiempo transcurrido: %1 s</translation>
    </message>
    <message>
        <source>Consultando o banco de dados...</source>
        <translation>Consultando la base de datos...</translation>
    </message>
    <message>
        <source>Aguarde</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Registros lidos: %1</source>
        <translation>Registros leídos: %1</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>toolkit::Services</name>
    <message>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>El archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>toolkit::Spreadsheet</name>
    <message>
        <source>Plan%1</source>
        <translation>Hoja%1</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>o caminho não leva a uma pasta</source>
        <translation>la ruta no lleva a una carpeta</translation>
    </message>
    <message>
        <source>o nome é de uma pasta</source>
        <translation>el nombre es de una carpeta</translation>
    </message>
    <message>
        <source>sem permissão de gravação na pasta</source>
        <translation>sin permiso de escritura en la carpeta</translation>
    </message>
    <message>
        <source>a pasta é somente leitura</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>no hay espacio libre en el disco</translation>
    </message>
    <message>
        <source>o arquivo passa do tamanho permitido</source>
        <translation>el archivo supera el tamaño permitido</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>No se pudo grabar el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>não foi possível criar um arquivo temporário (%1)</source>
        <translation>no se pudo crear un archivo temporal (%1)</translation>
    </message>
    <message>
        <source>dados demais para o formato XLS</source>
        <translation>demasiados datos para el formato XLS</translation>
    </message>
    <message>
        <source>o formato XLS comporta no máximo %1 colunas</source>
        <translation>el formato XLS admite como máximo %1 columnas</translation>
    </message>
    <message>
        <source>a gravação ficou incompleta; verifique o espaço livre em disco</source>
        <translation>la grabación quedó incompleta; verifique el espacio libre en el disco</translation>
    </message>
    <message>
        <source>não foi possível criar um arquivo temporário</source>
        <translation>no se pudo crear un archivo temporal</translation>
    </message>
    <message>
        <source>não foi possível criar o arquivo</source>
        <translation>no se pudo crear el archivo</translation>
    </message>
    <message>
        <source>falha do gravador XLSX (%1)</source>
        <translation>falla del grabador XLSX (%1)</translation>
    </message>
    <message>
        <source>o formato XLSX comporta no máximo %1 colunas</source>
        <translation>el formato XLSX admite como máximo %1 columnas</translation>
    </message>
</context>
<context>
    <name>toolkit::Texts</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>Data inválida: &quot;%1&quot;. Informe uma data existente no formato dd/mm/aaaa.</source>
        <translation>Fecha no válida: &quot;%1&quot;. Ingrese una fecha existente en el formato dd/mm/aaaa.</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Agrupado por: %1</source>
        <translation>Agrupado por: %1</translation>
    </message>
    <message>
        <source>Ordenar crescente</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Ordenar decrescente</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Remover ordenação</source>
        <translation>Quitar orden</translation>
    </message>
    <message>
        <source>Agrupar por esta coluna</source>
        <translation>Agrupar por esta columna</translation>
    </message>
    <message>
        <source>Remover agrupamento</source>
        <translation>Quitar agrupación</translation>
    </message>
    <message>
        <source>Expandir tudo</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Recolher tudo</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Linha de filtro</source>
        <translation>Fila de filtro</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Limpiar filtros</translation>
    </message>
    <message>
        <source>Ajustar colunas à largura</source>
        <translation>Ajustar columnas al ancho</translation>
    </message>
    <message>
        <source>Colunas</source>
        <translation>Columnas</translation>
    </message>
</context>
<context>
    <name>quality::recall::CaseColumns</name>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Notificado</source>
        <translation>Notificado</translation>
    </message>
    <message>
        <source>Registrado por</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>Endereço do Cliente</source>
        <translation>Dirección del cliente</translation>
    </message>
    <message>
        <source>Localizado e sob controle</source>
        <translation>Localizado y bajo control</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción del producto</translation>
    </message>
    <message>
        <source>Status no Recolhimento</source>
        <translation>Estado en el retiro</translation>
    </message>
    <message>
        <source>Almoxarifado no Recolhimento</source>
        <translation>Almacén en el retiro</translation>
    </message>
    <message>
        <source>Endereço no Recolhimento</source>
        <translation>Ubicación en el retiro</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Documento no Recolhimento</source>
        <translation>Documento en el retiro</translation>
    </message>
    <message>
        <source>Status Atual</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>Almoxarifado Atual</source>
        <translation>Almacén actual</translation>
    </message>
    <message>
        <source>Câmara Atual</source>
        <translation>Cámara actual</translation>
    </message>
    <message>
        <source>Endereço Atual</source>
        <translation>Ubicación actual</translation>
    </message>
    <message>
        <source>Documento Atual</source>
        <translation>Documento actual</translation>
    </message>
</context>
<context>
    <name>quality::recall::CaseFollowUp</name>
    <message>
        <source>ATENÇÃO! O recolhimento não existe ou o usuário não tem permissão na empresa dele.</source>
        <translation>¡ATENCIÓN! El retiro no existe o el usuario no tiene permiso en su empresa.</translation>
    </message>
    <message>
        <source>%1 caixa(s) / %2 kg</source>
        <translation>%1 caja(s) / %2 kg</translation>
    </message>
    <message>
        <source>A etapa não foi gravada.</source>
        <translation>La etapa no se grabó.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a data e a hora da etapa.</source>
        <translation>¡ATENCIÓN! Informe la fecha y la hora de la etapa.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe o nome do contato notificado.</source>
        <translation>¡ATENCIÓN! Informe el nombre del contacto notificado.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe o documento do destino.</source>
        <translation>¡ATENCIÓN! Informe el documento del destino.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade não pode ser negativa.</source>
        <translation>¡ATENCIÓN! La cantidad no puede ser negativa.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O recolhimento %1 foi encerrado por %2 em %3 e não pode ser alterado.</source>
        <translation>¡ATENCIÓN! El retiro %1 fue cerrado por %2 el %3 y no puede modificarse.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O cliente %1 não recebeu caixas do recolhimento %2.</source>
        <translation>¡ATENCIÓN! El cliente %1 no recibió cajas del retiro %2.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O cliente %1 ainda não foi notificado: registre a notificação antes.</source>
        <translation>¡ATENCIÓN! El cliente %1 todavía no fue notificado: registre antes la notificación.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A data informada (%1) é posterior à data e hora do servidor (%2).</source>
        <translation>¡ATENCIÓN! La fecha informada (%1) es posterior a la fecha y hora del servidor (%2).</translation>
    </message>
    <message>
        <source>ATENÇÃO! A data informada (%1) é anterior à abertura do recolhimento (%2).</source>
        <translation>¡ATENCIÓN! La fecha informada (%1) es anterior a la apertura del retiro (%2).</translation>
    </message>
    <message>
        <source>ATENÇÃO! O cliente %1 recebeu %2 do recolhimento; a quantidade informada (%3) é maior.</source>
        <translation>¡ATENCIÓN! El cliente %1 recibió %2 del retiro; la cantidad informada (%3) es mayor.</translation>
    </message>
    <message>
        <source>ATENÇÃO! %1 cliente(s) ainda sem destino: %2. Informe uma justificativa para encerrar o recolhimento. O recolhimento não foi encerrado.</source>
        <translation>¡ATENCIÓN! %1 cliente(s) todavía sin destino: %2. Informe una justificación para cerrar el retiro. El retiro no se cerró.</translation>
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
        <translation>%1: %2 a %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3 - documento %4</source>
        <translation>%1: %2, %3 - documento %4</translation>
    </message>
    <message>
        <source>%1 em %2</source>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <source>Notificado</source>
        <translation>Notificado</translation>
    </message>
    <message>
        <source>Localizado e sob controle</source>
        <translation>Localizado y bajo control</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>telefone</source>
        <translation>teléfono</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>correo electrónico</translation>
    </message>
    <message>
        <source>visita</source>
        <translation>visita</translation>
    </message>
    <message>
        <source>outro</source>
        <translation>otro</translation>
    </message>
    <message>
        <source>devolvido</source>
        <translation>devuelto</translation>
    </message>
    <message>
        <source>destruído</source>
        <translation>destruido</translation>
    </message>
    <message>
        <source>reprocessado</source>
        <translation>reprocesado</translation>
    </message>
    <message>
        <source>simulado</source>
        <translation>simulado</translation>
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
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Aberto em</source>
        <translation>Abierto el</translation>
    </message>
    <message>
        <source>Aberto por</source>
        <translation>Abierto por</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Caixa Inicial</source>
        <translation>Caja inicial</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Com Destino</source>
        <translation>Con destino</translation>
    </message>
    <message>
        <source>Encerrado em</source>
        <translation>Cerrado el</translation>
    </message>
    <message>
        <source>Encerrado por</source>
        <translation>Cerrado por</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>quality::recall::CaseReport</name>
    <message>
        <source>Chave: %1: %2 (caixa de partida %3)</source>
        <translation>Clave: %1: %2 (caja de partida %3)</translation>
    </message>
    <message>
        <source>Situação: aberto</source>
        <translation>Situación: abierto</translation>
    </message>
    <message>
        <source>Situação: encerrado por %1 em %2</source>
        <translation>Situación: cerrado por %1 el %2</translation>
    </message>
    <message>
        <source>- Justificativa: %1</source>
        <translation>- Justificación: %1</translation>
    </message>
    <message>
        <source>todos os clientes notificados em %1</source>
        <translation>todos los clientes notificados en %1</translation>
    </message>
    <message>
        <source>ainda há clientes sem notificação</source>
        <translation>todavía hay clientes sin notificación</translation>
    </message>
    <message>
        <source>encerrado em %1</source>
        <translation>cerrado en %1</translation>
    </message>
    <message>
        <source>ainda não encerrado</source>
        <translation>todavía no cerrado</translation>
    </message>
    <message>
        <source>Tempo do recolhimento simulado, desde a abertura: %1; %2.</source>
        <translation>Tiempo del retiro simulado, desde la apertura: %1; %2.</translation>
    </message>
    <message>
        <source>Recolhimento %1 - Empresa %2</source>
        <translation>Retiro %1 - Empresa %2</translation>
    </message>
    <message>
        <source>Tipo: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Motivo: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Aberto por %1 em %2</source>
        <translation>Abierto por %1 el %2</translation>
    </message>
    <message>
        <source>Total no recolhimento: %1 caixa(s), %2 kg</source>
        <translation>Total en el retiro: %1 caja(s), %2 kg</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Endereço do cliente</source>
        <translation>Dirección del cliente</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Nenhum cliente recebeu caixas do recolhimento.</source>
        <translation>Ningún cliente recibió cajas del retiro.</translation>
    </message>
    <message>
        <source>Acompanhamento dos clientes</source>
        <translation>Seguimiento de los clientes</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Registrado por</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>Quando e o quê</source>
        <translation>Cuándo y qué</translation>
    </message>
    <message>
        <source>Nenhum cliente a acompanhar.</source>
        <translation>Ningún cliente a seguir.</translation>
    </message>
    <message>
        <source>pendente</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>Caixas em estoque</source>
        <translation>Cajas en stock</translation>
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
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Nenhuma caixa do recolhimento em estoque.</source>
        <translation>Ninguna caja del retiro en stock.</translation>
    </message>
    <message>
        <source>A caixa de partida do recolhimento não tem mais etiqueta: não há balanço de massa da chave.</source>
        <translation>La caja de partida del retiro ya no tiene etiqueta: no hay balance de masa de la clave.</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_EncerrarRecolhimento</name>
    <message>
        <source>Encerrar Recolhimento %1</source>
        <translation>Cerrar retiro %1</translation>
    </message>
    <message>
        <source>Clientes sem destino: %1</source>
        <translation>Clientes sin destino: %1</translation>
    </message>
    <message>
        <source>&amp;Justificativa do encerramento</source>
        <translation>&amp;Justificación del cierre</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a justificativa: há clientes sem destino.</source>
        <translation>¡ATENCIÓN! Informe la justificación: hay clientes sin destino.</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_EtapaRecolhimento</name>
    <message>
        <source>Cliente %1 - %2: recebeu %3 caixa(s) / %4 kg</source>
        <translation>Cliente %1 - %2: recibió %3 caja(s) / %4 kg</translation>
    </message>
    <message>
        <source>&amp;Data e hora</source>
        <translation>&amp;Fecha y hora</translation>
    </message>
    <message>
        <source>&amp;Meio</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>Con&amp;tato</source>
        <translation>Con&amp;tacto</translation>
    </message>
    <message>
        <source>&amp;Endereço do cliente</source>
        <translation>&amp;Dirección del cliente</translation>
    </message>
    <message>
        <source>Des&amp;tino</source>
        <translation>Des&amp;tino</translation>
    </message>
    <message>
        <source>Cai&amp;xas</source>
        <translation>Ca&amp;jas</translation>
    </message>
    <message>
        <source>&amp;Peso (kg)</source>
        <translation>&amp;Peso (kg)</translation>
    </message>
    <message>
        <source>Doc&amp;umento</source>
        <translation>Doc&amp;umento</translation>
    </message>
    <message>
        <source>&amp;Observação</source>
        <translation>&amp;Observación</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_RecolhimentoCaso</name>
    <message>
        <source>&amp;Notificado</source>
        <translation>&amp;Notificado</translation>
    </message>
    <message>
        <source>Registrar a notificação do cliente</source>
        <translation>Registrar la notificación del cliente</translation>
    </message>
    <message>
        <source>&amp;Localizado</source>
        <translation>&amp;Localizado</translation>
    </message>
    <message>
        <source>Registrar o produto localizado e sob controle no cliente</source>
        <translation>Registrar el producto localizado y bajo control en el cliente</translation>
    </message>
    <message>
        <source>&amp;Destino</source>
        <translation>&amp;Destino</translation>
    </message>
    <message>
        <source>Registrar o destino dado ao produto</source>
        <translation>Registrar el destino dado al producto</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Encerrar o recolhimento</source>
        <translation>Cerrar el retiro</translation>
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
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Caixas: no recolhimento e agora</source>
        <translation>Cajas: en el retiro y ahora</translation>
    </message>
    <message>
        <source>Recolhimento %1 - Empresa %2</source>
        <translation>Retiro %1 - Empresa %2</translation>
    </message>
    <message>
        <source>Recolhimento %1 (%2) da empresa %3, aberto por %4 em %5</source>
        <translation>Retiro %1 (%2) de la empresa %3, abierto por %4 el %5</translation>
    </message>
    <message>
        <source>Motivo: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>ATENÇÃO! &quot;%1&quot; do cliente %2 já havia sido registrado por %3: %4. O que foi informado agora não foi gravado.</source>
        <translation>¡ATENCIÓN! &quot;%1&quot; del cliente %2 ya había sido registrado por %3: %4. Lo informado ahora no se grabó.</translation>
    </message>
    <message>
        <source>Confirma o encerramento do recolhimento %1?</source>
        <translation>¿Confirma el cierre del retiro %1?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O recolhimento %1 já havia sido encerrado por %2 em %3.</source>
        <translation>¡ATENCIÓN! El retiro %1 ya había sido cerrado por %2 el %3.</translation>
    </message>
    <message>
        <source>Recolhimento_%1_empresa_%2.pdf</source>
        <translation>Retiro_%1_empresa_%2.pdf</translation>
    </message>
    <message>
        <source>&amp;Balanço de Massa</source>
        <translation>Balance de &amp;Masa</translation>
    </message>
    <message>
        <source>Onde está agora cada caixa da chave do recolhimento e quais não têm destino registrado</source>
        <translation>Dónde está ahora cada caja de la clave del retiro y cuáles no tienen destino registrado</translation>
    </message>
</context>
<context>
    <name>quality::recall::TF_Recolhimentos</name>
    <message>
        <source>Recolhimentos</source>
        <translation>Retiros</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <source>Localizar os recolhimentos</source>
        <translation>Buscar los retiros</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Abrir o recolhimento selecionado</source>
        <translation>Abrir el retiro seleccionado</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Simulado</source>
        <translation>Simulado</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Encerrado</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>até</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
</context>
<context>
    <name>quality::ReleaseRules</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A empresa exige que o desbloqueio seja feito por um usuário diferente de quem bloqueou. %1 etiqueta(s) bloqueada(s) por %2: %3. Nada foi gravado.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! La empresa exige que la liberación la haga un usuario distinto de quien bloqueó. %1 etiqueta(s) bloqueada(s) por %2: %3. No se grabó nada.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A empresa exige assinatura eletrônica para desbloquear %1 etiqueta(s): %2. Nada foi gravado.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! La empresa exige firma electrónica para liberar %1 etiqueta(s): %2. No se grabó nada.</translation>
    </message>
</context>
<context>
    <name>quality::ReleaseSigning</name>
    <message>
        <source>Etiquetas sem documento — %1 caixa(s), %2 kg</source>
        <translation>Etiquetas sin documento — %1 caja(s), %2 kg</translation>
    </message>
    <message>
        <source>Documento(s) %1 — %2 caixa(s), %3 kg</source>
        <translation>Documento(s) %1 — %2 caja(s), %3 kg</translation>
    </message>
</context>
<context>
    <name>quality::TF_AssinaturaEletronica</name>
    <message>
        <source>Assinatura Eletrônica</source>
        <translation>Firma Electrónica</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>&amp;Senha</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>Significado</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>&amp;Assinar</source>
        <translation>&amp;Firmar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a senha para assinar.</source>
        <translation>¡ATENCIÓN! Informe la contraseña para firmar.</translation>
    </message>
    <message>
        <source>Senha incorreta. Tente novamente (tentativa %1 de %2).</source>
        <translation>Contraseña incorrecta. Intente de nuevo (intento %1 de %2).</translation>
    </message>
    <message>
        <source>Senha incorreta pela terceira vez. A assinatura foi cancelada e a tentativa foi registrada. Nada foi desbloqueado.</source>
        <translation>Contraseña incorrecta por tercera vez. La firma fue cancelada y el intento quedó registrado. No se liberó nada.</translation>
    </message>
    <message>
        <source>A assinatura não pode ser verificada: o servidor deixa o login %1 entrar sem senha. Peça ao administrador que exija senha para este login (scram-sha-256 no pg_hba.conf). Nada foi desbloqueado.</source>
        <translation>La firma no puede verificarse: el servidor deja entrar al login %1 sin contraseña. Pida al administrador que exija contraseña para este login (scram-sha-256 en pg_hba.conf). No se liberó nada.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem senha de assinatura. Peça ao administrador que a cadastre com qc-suite --signer. Nada foi desbloqueado.</source>
        <translation>El usuario %1 no tiene contraseña de firma. Pida al administrador que la registre con qc-suite --signer. No se liberó nada.</translation>
    </message>
    <message>
        <source>O servidor recusou a conexão que verifica a senha (muitas conexões abertas ou outro motivo). Nada foi desbloqueado; tente de novo em instantes.</source>
        <translation>El servidor rechazó la conexión que verifica la contraseña (demasiadas conexiones abiertas u otro motivo). No se liberó nada; intente de nuevo en unos instantes.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a verificação da senha. Nada foi desbloqueado. Feche a tela e entre novamente no sistema.</source>
        <translation>Se perdió la conexión con la base de datos durante la verificación de la contraseña. No se liberó nada. Cierre la pantalla y vuelva a entrar en el sistema.</translation>
    </message>
</context>
<context>
    <name>shell::SignatureText</name>
    <message>
        <source>Assinado por %1 (%2) em %3 — %4</source>
        <translation>Firmado por %1 (%2) el %3 — %4</translation>
    </message>
    <message>
        <source>Liberado pelo Controle de Qualidade</source>
        <translation>Liberado por el Control de Calidad</translation>
    </message>
</context>
</TS>
