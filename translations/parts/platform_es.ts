<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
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
</context>
<context>
    <name>shell::StatementProgress</name>
    <message>
        <source>O banco de dados ainda está respondendo à operação anterior. Aguarde o fim dela e tente novamente.</source>
        <translation>La base de datos todavía está respondiendo a la operación anterior. Espere a que termine e intente de nuevo.</translation>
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
</TS>
