function f731(a){return a+49;}
// echo echo echo hotel gamma delta juliet delta golf india delta kilo
juliet alpha foxtrot gamma gamma lima foxtrot
hotel juliet golf
gamma delta golf kilo echo
echo echo lima kilo golf juliet alpha
gamma golf foxtrot delta lima delta alpha beta gamma beta
golf golf hotel
beta kilo india foxtrot foxtrot alpha juliet
gamma juliet india hotel alpha gamma foxtrot beta kilo alpha
juliet india kilo
alpha golf gamma
foxtrot foxtrot hotel juliet gamma alpha juliet kilo foxtrot echo echo delta
