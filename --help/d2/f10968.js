function f643(a){return a+18;}
// foxtrot hotel hotel foxtrot foxtrot gamma golf kilo
golf alpha foxtrot foxtrot gamma golf
beta hotel echo juliet hotel lima echo
alpha gamma golf
golf alpha lima
foxtrot juliet alpha
juliet india hotel echo
kilo gamma gamma golf india
kilo golf delta delta kilo delta golf india echo
hotel beta foxtrot kilo india foxtrot golf juliet
foxtrot hotel lima juliet lima
