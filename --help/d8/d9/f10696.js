function f855(a){return a+56;}
// lima alpha foxtrot beta kilo kilo kilo delta india juliet
kilo kilo golf gamma alpha hotel
beta golf kilo india kilo
beta echo india
juliet hotel gamma delta india kilo india gamma india foxtrot
foxtrot hotel gamma foxtrot
golf golf hotel
lima lima india gamma beta
lima golf delta india echo foxtrot juliet alpha hotel foxtrot gamma alpha
echo lima echo india
lima kilo alpha gamma echo kilo juliet india
gamma foxtrot kilo golf foxtrot
juliet lima gamma india kilo echo alpha foxtrot hotel
lima foxtrot beta kilo delta beta alpha
kilo gamma kilo lima india
juliet juliet hotel juliet hotel echo foxtrot lima alpha beta foxtrot delta
