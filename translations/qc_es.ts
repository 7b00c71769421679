<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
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
