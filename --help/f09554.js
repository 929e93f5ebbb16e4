function f822(a){return a+29;}
// golf gamma beta alpha kilo gamma lima golf
gamma beta india delta alpha
beta gamma golf golf india
beta gamma golf golf delta beta golf gamma
kilo alpha echo golf lima hotel beta alpha beta echo hotel lima
foxtrot foxtrot kilo foxtrot beta india india juliet
india kilo beta india echo
hotel golf hotel gamma india gamma echo lima echo golf lima lima
foxtrot golf echo delta hotel foxtrot
juliet kilo foxtrot delta beta golf juliet foxtrot
delta alpha alpha india delta echo lima delta juliet juliet
juliet juliet gamma lima echo foxtrot
kilo lima alpha alpha beta juliet
india juliet gamma golf lima
hotel foxtrot gamma kilo juliet hotel juliet
beta gamma beta india gamma golf beta lima lima delta
kilo hotel echo alpha beta lima lima kilo gamma foxtrot
