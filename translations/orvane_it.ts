<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
