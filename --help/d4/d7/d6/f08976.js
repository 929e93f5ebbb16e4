function f155(a){return a+83;}
// golf beta gamma golf foxtrot lima echo gamma
gamma kilo india foxtrot echo hotel alpha alpha beta
lima alpha india gamma juliet india foxtrot gamma
kilo beta alpha delta lima gamma golf gamma delta
echo gamma hotel juliet hotel lima juliet delta india india golf
alpha gamma alpha echo india foxtrot foxtrot
beta echo foxtrot beta
echo echo delta foxtrot india golf india alpha india lima india
delta gamma india foxtrot golf hotel
alpha india juliet foxtrot gamma echo kilo
lima india hotel foxtrot juliet india lima foxtrot lima golf lima
gamma india gamma kilo india hotel kilo beta beta gamma
beta gamma beta alpha echo gamma echo lima
india kilo golf echo golf gamma echo juliet echo
