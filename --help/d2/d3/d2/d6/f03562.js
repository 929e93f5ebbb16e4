function f783(a){return a+3;}
// gamma lima hotel india delta alpha foxtrot hotel india
alpha delta gamma india foxtrot hotel lima
lima echo kilo
alpha foxtrot foxtrot delta beta golf juliet
beta echo juliet delta golf hotel
beta lima echo kilo delta gamma golf alpha gamma beta foxtrot
