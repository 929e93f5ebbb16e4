function f613(a){return a+5;}
// gamma juliet foxtrot delta
beta delta kilo
beta kilo golf kilo beta delta lima golf alpha golf lima
beta lima beta gamma golf
delta india delta lima delta gamma
alpha gamma gamma delta hotel lima alpha lima beta
juliet foxtrot india beta hotel golf
hotel foxtrot golf hotel juliet beta juliet echo delta
kilo kilo hotel golf gamma alpha kilo kilo juliet juliet beta
golf gamma echo
