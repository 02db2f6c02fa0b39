<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="ID" fieldtype="i4" readonly="true" SUBTYPE="Autoinc"/>
<FIELD attrname="Name" fieldtype="string" WIDTH="50"/>
<FIELD attrname="Path" fieldtype="string" WIDTH="200"/>
<FIELD attrname="TranTime" fieldtype="string" WIDTH="20"/>
<FIELD attrname="TranEffect" fieldtype="string" WIDTH="25"/>
<FIELD attrname="Type" fieldtype="string" WIDTH="10"/>
<FIELD attrname="LastUpdated" fieldtype="string" WIDTH="25"/>
</FIELDS><PARAMS AUTOINCVALUE="5"/></METADATA><ROWDATA>
<ROW ID="1" Name="Trip" Path="/home/ann/Pictures/beach.jpg" TranTime=" 5" TranEffect="FadeTransition" Type="jpg" LastUpdated="12/13/2026 9:14:02 AM"/>
<ROW ID="2" Name="Trip" Path="/home/ann/Pictures/harbour.jpg" TranTime="10" TranEffect="RippleTransition" Type="jpg" LastUpdated="12/13/2026 9:14:40 AM"/>
<ROW ID="4" Name="Garden" Path="/home/ann/Pictures/rose &amp; tulip.png" TranTime=" 3" Type="png"/>
</ROWDATA></DATAPACKET>
