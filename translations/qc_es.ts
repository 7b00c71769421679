<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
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
        <source>Recolhimento</source>
        <translation>Retiro</translation>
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
</context>
<context>
    <name>quality::CodeFields</name>
    <message>
        <source>ATENÇÃO! %1 não localizada.Por favor verifique.</source>
        <translation>¡ATENCIÓN! %1 no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Falha na pesquisa do Campo (%1).</source>
        <translation>Falla en la búsqueda del campo (%1).</translation>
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
    <name>quality::TabHost</name>
    <message>
        <source>Atenção! Informe o campo Empresa!</source>
        <translation>¡Atención! ¡Informe el campo Empresa!</translation>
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
</TS>
