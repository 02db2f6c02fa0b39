<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="ID" fieldtype="i4" readonly="true" SUBTYPE="Autoinc"/>
<FIELD attrname="N" fieldtype="string" WIDTH="9"/>
<FIELD attrname="M" fieldtype="bin.hex" SUBTYPE="Text"/>
<FIELD attrname="B" fieldtype="boolean"/>
</FIELDS><PARAMS AUTOINCVALUE="4"/></METADATA><ROWDATA>
<ROW ID="1" N="&amp;&lt;&gt;&quot;&apos;" M="a&#10;b&#x9;c&#xE9;&#233;&#x1F600;" B="TRUE"/>
<ROW N='it&apos;s "q"' ID = "2" ></ROW>
<ROW	ID="3" M="&#1114111;" RowState="4"
/>
</ROWDATA></DATAPACKET>
