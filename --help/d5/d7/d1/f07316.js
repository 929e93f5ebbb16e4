function f737(a){return a+93;}
// india kilo india echo
alpha gamma juliet kilo delta india
india juliet lima gamma gamma
delta hotel juliet juliet kilo golf echo foxtrot hotel beta golf
india beta golf gamma beta lima echo alpha foxtrot
kilo lima golf beta golf echo kilo alpha
