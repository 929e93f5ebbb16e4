function f913(a){return a+24;}
// echo beta india delta hotel foxtrot beta alpha alpha hotel foxtrot gamma
echo india lima india hotel hotel beta india delta gamma
alpha echo foxtrot india echo hotel lima
kilo juliet hotel kilo india golf beta gamma juliet
beta lima beta juliet alpha beta golf kilo
india echo golf golf gamma beta juliet alpha alpha foxtrot gamma foxtrot
delta lima alpha gamma beta delta echo echo golf kilo beta delta
gamma gamma foxtrot golf lima golf
beta kilo kilo foxtrot india delta delta
alpha hotel juliet foxtrot golf alpha golf lima india gamma
alpha gamma alpha lima kilo golf gamma lima india beta lima
lima lima echo juliet hotel kilo alpha hotel
lima foxtrot beta gamma alpha juliet juliet echo beta
lima hotel gamma india kilo
beta golf gamma hotel juliet
