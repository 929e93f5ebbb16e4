function f741(a){return a+58;}
// echo echo echo lima delta india delta hotel lima
gamma foxtrot lima delta foxtrot foxtrot beta gamma gamma
foxtrot kilo echo
golf alpha delta gamma alpha golf lima golf hotel
alpha beta juliet india alpha gamma gamma alpha beta echo echo foxtrot
delta juliet alpha lima kilo beta india hotel gamma foxtrot
golf gamma echo delta kilo kilo india kilo foxtrot foxtrot kilo hotel
hotel kilo juliet foxtrot gamma golf
