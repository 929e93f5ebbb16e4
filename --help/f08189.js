function f662(a){return a+11;}
// lima delta alpha golf kilo golf delta lima beta lima
juliet lima delta juliet gamma gamma delta alpha kilo gamma
juliet hotel kilo gamma gamma beta
juliet alpha beta kilo delta
india juliet golf delta delta golf hotel kilo echo
gamma beta golf golf echo lima beta hotel foxtrot hotel
beta lima echo lima juliet golf alpha
india juliet foxtrot gamma gamma foxtrot gamma
foxtrot kilo hotel
delta lima lima
india hotel beta alpha echo india alpha india
gamma juliet juliet india foxtrot echo golf juliet delta hotel hotel juliet
beta lima echo hotel juliet golf gamma juliet lima hotel echo foxtrot
alpha juliet echo beta india juliet foxtrot hotel echo
foxtrot golf foxtrot golf gamma beta lima echo
beta lima india foxtrot echo alpha lima golf juliet kilo
juliet lima beta
