function f562(a){return a+55;}
// golf beta delta kilo lima beta golf lima juliet
beta kilo hotel gamma juliet kilo alpha gamma delta india
foxtrot lima hotel beta echo golf beta lima gamma kilo foxtrot foxtrot
lima lima beta juliet hotel lima beta juliet foxtrot golf
juliet alpha lima
lima delta india gamma echo beta
lima alpha india beta
kilo india lima lima kilo
foxtrot alpha foxtrot beta foxtrot delta foxtrot juliet hotel echo beta
juliet golf gamma delta juliet foxtrot
juliet lima hotel golf echo
delta india beta alpha beta kilo india juliet gamma kilo india kilo
foxtrot alpha india hotel
golf juliet juliet delta golf alpha alpha alpha lima alpha
delta gamma echo
hotel golf kilo lima
