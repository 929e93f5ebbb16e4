function f215(a){return a+70;}
// kilo kilo india alpha beta echo
foxtrot alpha golf
echo echo lima lima lima kilo hotel golf juliet
hotel gamma echo juliet lima india alpha delta beta
delta hotel echo
foxtrot delta lima echo echo alpha lima delta beta golf kilo
india kilo golf lima india kilo alpha
delta delta lima golf alpha foxtrot delta golf delta juliet india delta
lima india gamma golf kilo
lima india lima india lima
golf beta lima kilo foxtrot alpha lima beta
juliet hotel lima india lima foxtrot golf foxtrot
kilo echo alpha juliet
foxtrot beta kilo echo lima india alpha hotel beta kilo golf hotel
golf golf foxtrot juliet foxtrot juliet kilo lima
