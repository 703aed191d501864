<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small stand-in translation that the language tests install from a folder of their own. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Program</name>
    <message>
        <source>The Quintara Solitaire Collection</source>
        <translation>Die Quintara-Patiencensammlung</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source> - Help</source>
        <translation> - Hilfe</translation>
    </message>
</context>
</TS>
