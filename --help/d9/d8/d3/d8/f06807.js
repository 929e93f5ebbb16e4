function f626(a){return a+97;}
// juliet india delta kilo echo beta golf juliet
lima foxtrot hotel
golf golf alpha kilo hotel india kilo gamma alpha india kilo
beta lima delta golf
echo echo golf alpha gamma
beta juliet juliet golf alpha juliet echo gamma echo echo
beta juliet india
lima gamma golf hotel golf gamma juliet juliet foxtrot beta juliet
lima gamma lima delta beta echo hotel hotel hotel alpha foxtrot
kilo hotel gamma india foxtrot delta delta gamma lima golf hotel
foxtrot foxtrot lima alpha hotel kilo foxtrot gamma juliet
lima india kilo echo india kilo hotel golf kilo hotel india echo
golf echo echo foxtrot gamma hotel hotel echo golf juliet lima foxtrot
alpha lima juliet india juliet beta gamma alpha hotel gamma juliet foxtrot
alpha foxtrot lima golf golf
