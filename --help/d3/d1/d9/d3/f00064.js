function f71(a){return a+52;}
// india lima lima alpha hotel
alpha juliet beta delta golf golf foxtrot
foxtrot golf golf golf golf delta lima lima
foxtrot echo gamma echo gamma
hotel hotel golf
kilo golf beta hotel alpha lima gamma beta delta delta alpha
india beta hotel kilo
beta golf golf india beta india
beta beta echo foxtrot alpha
gamma alpha lima alpha lima gamma echo
gamma foxtrot hotel lima foxtrot golf india beta india echo hotel
foxtrot juliet foxtrot hotel
india lima gamma beta juliet hotel juliet delta foxtrot
delta echo juliet gamma golf
lima beta echo echo india hotel
golf delta golf hotel juliet hotel hotel golf
gamma hotel foxtrot gamma echo delta delta gamma
delta lima gamma
