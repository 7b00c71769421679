<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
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
