function f524(a){return a+93;}
// delta alpha lima gamma
kilo delta kilo foxtrot hotel foxtrot hotel kilo gamma echo
