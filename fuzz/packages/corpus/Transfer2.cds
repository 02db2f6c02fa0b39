<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="ID" fieldtype="i4" readonly="true" SUBTYPE="Autoinc"/>
<FIELD attrname="Name" fieldtype="string" WIDTH="50"/>
<FIELD attrname="Path" fieldtype="string" WIDTH="200"/>
<FIELD attrname="TranTime" fieldtype="string" WIDTH="20"/>
<FIELD attrname="TranEffect" fieldtype="string" WIDTH="25"/>
<FIELD attrname="Type" fieldtype="string" WIDTH="10"/>
<FIELD attrname="LastUpdated" fieldtype="string" WIDTH="25"/>
<FIELD attrname="KBMotion" fieldtype="i4"/>
<FIELD attrname="KBStart" fieldtype="string" WIDTH="40"/>
<FIELD attrname="KBEnd" fieldtype="string" WIDTH="40"/>
<FIELD attrname="KBSeed" fieldtype="i8"/>
<FIELD attrname="TranMsec" fieldtype="i4"/>
</FIELDS><PARAMS AUTOINCVALUE="5"/></METADATA><ROWDATA>
<ROW ID="1" Name="Trip" Path="beach.jpg" TranTime=" 4" TranEffect="FadeTransition" Type="jpg" LastUpdated="12/13/2026 9:14:02 AM" KBMotion="3" KBStart="0.1000 0.2000 0.5000 0.5000" KBEnd="0.0000 0.0000 1.0000 1.0000" TranMsec="4350"/>
<ROW ID="2" Name="Trip" Path="a.jpg" TranTime="10" TranEffect="RippleTransition" Type="jpg" KBMotion="2" KBSeed="77"/>
<ROW ID="4" Name="Garden" Path="song.mp3" TranTime=" 3" Type="png" KBMotion="1"/>
</ROWDATA></DATAPACKET>
