<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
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
</context>
<context>
    <name>shell::StatementProgress</name>
    <message>
        <source>O banco de dados ainda está respondendo à operação anterior. Aguarde o fim dela e tente novamente.</source>
        <translation>The database is still answering the previous operation. Wait for it to finish and try again.</translation>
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
</TS>
