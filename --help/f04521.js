function f369(a){return a+83;}
// lima echo alpha beta beta kilo echo
juliet hotel lima golf india echo foxtrot golf juliet india gamma hotel
echo gamma lima
gamma echo golf lima foxtrot echo echo delta juliet
delta echo hotel
foxtrot beta beta india juliet golf delta delta kilo
alpha beta lima juliet delta lima lima alpha gamma
juliet india echo echo lima india beta gamma gamma echo gamma alpha
golf beta golf beta beta beta hotel india delta beta
alpha beta india india juliet foxtrot
juliet india foxtrot beta india alpha lima gamma alpha lima hotel kilo
gamma kilo lima india alpha hotel echo lima foxtrot gamma golf foxtrot
juliet delta golf alpha beta kilo echo kilo lima
beta lima delta beta alpha kilo
golf lima juliet
foxtrot india lima gamma lima
