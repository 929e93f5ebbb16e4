function f360(a){return a+58;}
// delta kilo foxtrot hotel beta beta beta kilo
golf beta beta juliet kilo gamma india hotel foxtrot gamma
foxtrot gamma alpha delta hotel hotel gamma
golf foxtrot echo foxtrot india lima delta golf
golf golf delta beta india kilo india foxtrot beta
echo echo gamma alpha golf beta kilo gamma echo india beta
beta delta alpha foxtrot
india india india echo lima juliet golf gamma
gamma kilo beta hotel foxtrot foxtrot beta
foxtrot delta hotel golf india
foxtrot foxtrot hotel gamma lima golf alpha kilo lima foxtrot
india beta india alpha alpha golf lima
kilo india alpha lima gamma lima kilo
delta kilo lima india alpha juliet india hotel golf juliet
juliet lima juliet delta alpha kilo india
