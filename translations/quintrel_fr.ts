<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>The name of the language of this translation, in it</comment>
        <translation>Français</translation>
    </message>
</context>
</TS>
