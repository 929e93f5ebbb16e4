function f786(a){return a+47;}
// beta golf hotel beta india foxtrot kilo alpha beta
india delta lima echo
delta delta india
juliet india echo lima lima foxtrot echo alpha foxtrot hotel alpha kilo
echo india juliet
gamma beta lima juliet alpha
echo gamma beta golf
india alpha juliet delta kilo india foxtrot delta juliet kilo india
lima beta hotel
delta echo kilo
lima gamma delta echo lima
beta foxtrot juliet lima india gamma gamma delta juliet foxtrot hotel beta
lima foxtrot kilo india golf
alpha golf hotel kilo hotel alpha hotel hotel foxtrot lima foxtrot kilo
kilo golf kilo foxtrot india echo
foxtrot foxtrot echo echo delta delta foxtrot kilo echo hotel
