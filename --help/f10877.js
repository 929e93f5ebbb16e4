function f847(a){return a+88;}
// lima delta beta foxtrot
alpha juliet juliet delta echo kilo golf india echo echo india echo
juliet golf golf gamma india
juliet india kilo alpha lima kilo gamma beta india foxtrot echo
delta golf kilo lima delta lima echo beta kilo hotel echo gamma
hotel hotel kilo hotel lima juliet india delta alpha echo lima
kilo juliet delta delta india alpha beta foxtrot
hotel foxtrot golf golf beta india juliet alpha golf kilo lima golf
alpha india delta alpha lima juliet
juliet gamma gamma alpha foxtrot delta golf alpha india gamma gamma
alpha india echo golf juliet delta juliet beta juliet kilo beta
foxtrot juliet hotel golf foxtrot juliet juliet echo india gamma
delta delta india india alpha india kilo juliet echo foxtrot echo
foxtrot foxtrot golf lima lima golf
india golf alpha echo foxtrot kilo gamma juliet foxtrot
alpha alpha lima delta lima golf
